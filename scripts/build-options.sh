# The options of build/, sourced by run.sh and test.sh: both configure the
# one build folder alike, so that neither rebuilds what the other built.
# shellcheck shell=bash
zw_build_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DZW_CORE_ONLY=OFF -DZW_SANITIZE=OFF -DZW_FUZZ=OFF -DZW_BENCH=ON -DZW_WERROR=ON)
