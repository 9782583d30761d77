# Empty compiler generated dependencies file for vremiks_tests.
# This may be replaced when dependencies are built.
