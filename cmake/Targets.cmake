# vornik_headers(<target> PUBLIC|PRIVATE|INTERFACE <path>...)
#
# Lets <target> (and, unless PRIVATE, what links to it) include the given folders or single headers by
# their path from the top of the tree. The top itself is on nobody's include path, so an #include that
# points against the dependencies does not compile.
function(vornik_headers target scope)
    set(root ${PROJECT_BINARY_DIR}/include/${target}-${scope})
    foreach(path IN LISTS ARGN)
        cmake_path(GET path PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# vornik_library(<name> [SHARED] [QT] SOURCES <file>... [LINKS <target>...])
#
# The library of the current folder, whose headers it publishes. QT runs moc over it.
function(vornik_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SHARED;QT" "" "SOURCES;LINKS")
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    vornik_headers(${name} PUBLIC ${folder})
endfunction()

# vornik_exports(<shared library> <function>...)
#
# Exports these C functions, hides everything else, and installs the library.
function(vornik_exports target)
    list(JOIN ARGN "; " functions)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${functions}; local: *; };\n")
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    install(TARGETS ${target} LIBRARY DESTINATION ${VORNIK_INSTALL_LIBDIR})
endfunction()
