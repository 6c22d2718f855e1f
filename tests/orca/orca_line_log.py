# Starts Orca 43 as /usr/bin/orca does, with two changes for a walk on a session bus of its own: its debug
# log is written line by line (the walk reads it as it grows; Orca's own file is block-buffered), and an
# Orca of another session of the same user does not keep it from starting.
#   /usr/bin/python3 orca_line_log.py LOG [orca options]
import builtins
import sys

log = sys.argv[1]
real_open = builtins.open


def line_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_open
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with real_open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
