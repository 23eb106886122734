# Writes the text of a .po file as a C++ string, for a program without gettext:
#   cmake -DPO=<file.po> -DNAME=<variable> -DOUTPUT=<file.cpp> -P compiled_catalogue.cmake
file(READ ${PO} text)
string(FIND "${text}" ")slau_po\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${PO} holds the end mark of the string")
endif()
file(WRITE ${OUTPUT} "namespace slau {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"slau_po(${text})slau_po\";\n}  // namespace slau\n")
