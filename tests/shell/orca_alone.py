"""Starts the installed Orca as its own command does, but alone in its private session.

Orca refuses to start while any other Orca of the same user runs (it asks pgrep), even one in
another X and D-Bus session: the user's own screen reader, or another checkout's test. Its
command is loaded as a module so that this one check sees no other Orca; everything else runs
as installed.
"""
import importlib.machinery
import importlib.util
import shutil
import sys


def main():
    path = shutil.which("orca")
    if path is None:
        sys.exit("orca is missing: run scripts/install-deps")
    loader = importlib.machinery.SourceFileLoader("orca_command", path)
    command = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(command)
    command.otherOrcas = lambda: []
    sys.argv[0] = path
    sys.exit(command.main())


if __name__ == "__main__":
    main()
