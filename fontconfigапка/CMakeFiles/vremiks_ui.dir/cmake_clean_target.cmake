file(REMOVE_RECURSE
  "libvremiks_ui.a"
)
