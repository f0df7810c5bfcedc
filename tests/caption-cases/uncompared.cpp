// Nothing here compares a caption with a fixed text: check_captions.sh passes it.
lbl.Caption = "Finish";
lbl.Caption += name;
bool changed = model.Caption != c.pushed.caption;
bool log = name == "log";
TMessageBox box{text, Text(language, CaptionOf(id)), flags, kind};
