# Sourced by scripts/build.sh and scripts/test.sh: the compile cache serves any checkout of the
# same sources. ccache rewrites the paths under the source top into relative ones (base_dir) and
# leaves the working folder out of the hash (hash_dir off; the debug information names the top
# "." through -ffile-prefix-map in CMakeLists.txt), and no compile line holds an absolute path of
# the checkout (tests/support/BuildPaths.h). All of it is set here, not in ccache's own
# configuration, so that a fresh clone in any folder gets the same. The size limit holds the three
# configurations of scripts/test.sh many times over; a CCACHE_MAXSIZE set outside wins.
# Sourced on its own (not from build.sh or test.sh), it finds the source top from its own place.
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export CCACHE_BASEDIR=$top
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
