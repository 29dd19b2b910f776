"""The source files of the tree, for the checkers tools/check-names and tools/check-layers."""
import os
import subprocess


def tree_files(top, suffixes, unchecked=()):
    """The files git knows (build folders stay out) that end in one of suffixes, outside the
    unchecked folders, sorted; a tree without git is walked, build* left out."""
    try:
        out = subprocess.run(["git", "-C", top, "ls-files", "--cached", "--others", "--exclude-standard"],
                             check=True, capture_output=True, text=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        out = []
        for folder, subfolders, names in os.walk(top):
            subfolders[:] = [d for d in subfolders if not d.startswith((".", "build"))]
            out += [os.path.relpath(os.path.join(folder, n), top) for n in names]
    return sorted(p for p in out
                  if p.endswith(tuple(suffixes)) and not p.startswith(tuple(unchecked))
                  and os.path.exists(os.path.join(top, p)))
