# The optimised builds (the ones installed and packaged) are hardened as a
# distribution builds its programs: checked buffer functions, stack
# protectors, and relocations made read-only at load with every symbol bound
# at the start.
set(kv_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${kv_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
add_link_options("$<${kv_optimised}:LINKER:-z,relro,-z,now>")
