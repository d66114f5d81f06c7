# ladle_protocol(name) makes `ladle::name` from the .proto files of this folder. A generated header is
# included as if it lay beside its source: "folder/File.pb.h".
function(ladle_protocol name)
  set(root "${PROJECT_BINARY_DIR}/generated")
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(out "${root}/${folder}")
  file(MAKE_DIRECTORY "${out}")

  add_library(ladle_${name} STATIC)
  add_library(ladle::${name} ALIAS ladle_${name})
  file(GLOB schemas CONFIGURE_DEPENDS *.proto)
  foreach(schema IN LISTS schemas)
    cmake_path(GET schema STEM stem)
    add_custom_command(
      OUTPUT "${out}/${stem}.pb.cc" "${out}/${stem}.pb.h"
      COMMAND protobuf::protoc "--proto_path=${CMAKE_CURRENT_SOURCE_DIR}" "--cpp_out=${out}" "${schema}"
      DEPENDS "${schema}"
      VERBATIM)
    target_sources(ladle_${name} PRIVATE "${out}/${stem}.pb.cc")
  endforeach()
  target_include_directories(ladle_${name} SYSTEM PUBLIC "${root}")
  target_link_libraries(ladle_${name} PUBLIC protobuf::libprotobuf)
endfunction()
