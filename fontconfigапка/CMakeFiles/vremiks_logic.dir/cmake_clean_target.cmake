file(REMOVE_RECURSE
  "libvremiks_logic.a"
)
