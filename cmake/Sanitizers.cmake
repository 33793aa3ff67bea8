if(KV_SANITIZE)
  set(KV_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${KV_SAN_FLAGS})
  add_link_options(${KV_SAN_FLAGS})
  # Checked indexing of std::array and friends, so a slipped table index fails loudly.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
