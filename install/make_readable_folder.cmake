# At install time: a folder that files go to, made with whichever folders above it are missing, each
# rwxr-xr-x whatever the umask; folders already there are left as they are.
# in: folder (below the prefix, or absolute)

function(make_readable_folder folder)
    if(IS_DIRECTORY "${folder}")
        return()
    endif()
    get_filename_component(above "${folder}" DIRECTORY)
    make_readable_folder("${above}")
    file(MAKE_DIRECTORY "${folder}")
    file(CHMOD "${folder}" DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# Where CMake puts the files: a relative prefix counts from the folder cmake --install runs in, and
# DESTDIR, where packagers stage, goes before it.
if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
endif()
get_filename_component(folder "${folder}" ABSOLUTE)
get_filename_component(folder "$ENV{DESTDIR}${folder}" ABSOLUTE)
make_readable_folder("${folder}")
