# Writes NAME.cpp, which defines the constant NAME as a hash of the files in OBJECTS.
foreach(object ${OBJECTS})
  file(SHA1 ${object} hash)
  string(SHA1 version "${version}${hash}")
endforeach()

file(WRITE ${NAME}.cpp
  "#include \"tools/bake/kinds/Kinds.h\"\n"
  "const char bake::${NAME}[] = \"${version}\";\n")
