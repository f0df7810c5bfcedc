// Each line compares a caption with a fixed text: check_captions.sh reports every one.
bool a = title == "Reboot Needed";
bool b = box.caption != kRestartCaption;
bool c = L"Shortcut Path not valid" == box.caption;
bool d = SameText(caption, other);
bool e = CaptionOf(id) == TTextId::CaptionRebootNeeded;
bool f = Text(TLanguage::English, TTextId::CaptionTarvo) == caption;
bool g = btnNext.Caption=="Next >";
bool h = caption == FindUtf8(EnglishTexts(), id);
bool i = answer != L"Cancel";
