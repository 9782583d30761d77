# Empty dependencies file for vremiks_logic.
# This may be replaced when dependencies are built.
