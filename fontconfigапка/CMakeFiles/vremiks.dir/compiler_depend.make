# Empty compiler generated dependencies file for vremiks.
# This may be replaced when dependencies are built.
