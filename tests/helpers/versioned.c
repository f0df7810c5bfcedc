/* A library for version comparisons: its version resource is all that matters. */
int tarvo_versioned_library_marker = 1;
