# Empty dependencies file for vremiks_ui.
# This may be replaced when dependencies are built.
