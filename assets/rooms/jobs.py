"""One job for each file of rooms."""

from studio import launch


def jobs():
    return launch.jobs("rooms")
