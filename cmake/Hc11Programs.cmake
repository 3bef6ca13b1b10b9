# Builds 68HC11 programs from assembler sources with Debian's binutils-m68hc1x.
#   talvero_add_hc11_program(<name> SOURCE <file.s> ORIGIN <hex address, e.g. 0xB600>
#                            [OUTPUT_DIR <dir>] [AS_FLAGS <as options>...]
#                            [LINK_FLAGS <ld options>...])
# produces <dir>/<name>.s19 (S1 records only, no S0 header) and a target hc11_<name>.
find_program(HC11_AS m68hc11-as)
find_program(HC11_LD m68hc11-ld)
find_program(HC11_OBJCOPY m68hc11-objcopy)

function(talvero_add_hc11_program name)
  cmake_parse_arguments(ARG "" "SOURCE;ORIGIN;OUTPUT_DIR" "AS_FLAGS;LINK_FLAGS" ${ARGN})
  if(NOT HC11_AS OR NOT HC11_LD OR NOT HC11_OBJCOPY)
    message(FATAL_ERROR "binutils-m68hc1x is needed to build ${name}")
  endif()
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  get_filename_component(src ${ARG_SOURCE} ABSOLUTE)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${name}.o)
  set(elf ${CMAKE_CURRENT_BINARY_DIR}/${name}.elf)
  set(out ${ARG_OUTPUT_DIR}/${name}.s19)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT_DIR}
    COMMAND ${HC11_AS} ${ARG_AS_FLAGS} -o ${obj} ${src}
    COMMAND ${HC11_LD} -T ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/hc11-flat.ld -o ${elf} -Ttext ${ARG_ORIGIN} ${ARG_LINK_FLAGS} ${obj}
    COMMAND ${HC11_OBJCOPY} -O srec --srec-len 32 --remove-section=.comment ${elf} ${out}.tmp
    # objcopy writes an S0 header and S9 entry record; keep the data and a plain end record
    COMMAND ${CMAKE_COMMAND} -DIN=${out}.tmp -DOUT=${out} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StripS0.cmake
    DEPENDS ${src} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StripS0.cmake ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/hc11-flat.ld
    COMMENT "Assembling 68HC11 program ${name}"
    VERBATIM)
  add_custom_target(hc11_${name} ALL DEPENDS ${out})
endfunction()
