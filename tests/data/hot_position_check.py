#!/usr/bin/env python3
"""A lost level sends its hot position to the collection server as exactly one GET, a won level none;
with no server, or one that hangs or hangs up, the level plays to its end and the program exits on
time."""
import json
import socket
import subprocess
import sys
import threading
import time
import urllib.parse

PLAYTEST, DATA = sys.argv[1:3]
PATH = "/other/www/wwwroot/hotPosition/upload.php?mes="
LOSS = ["--level", "1", "--bot", "idle", "--seed", "1"]
WIN = ["--level", "1", "--weapon", "1", "--bot", "aim", "--seed", "3"]


class Listener:
    """A server on a free loopback port that answers, holds every connection open, or closes it."""

    def __init__(self, mode):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(8)
        self.port = self.sock.getsockname()[1]
        self.mode = mode
        self.requests = []
        self.held = []
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            if self.mode == "close":
                conn.close()
            elif self.mode == "hang":
                self.held.append(conn)
            else:
                request = b""
                while b"\r\n\r\n" not in request:
                    chunk = conn.recv(4096)
                    if not chunk:
                        break
                    request += chunk
                self.requests.append(request.split(b"\r\n")[0].decode())
                conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                conn.close()


def play(url, options):
    start = time.monotonic()
    done = subprocess.run([PLAYTEST, "--data", DATA, "--collect-url", url, *options],
                          capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        fail(f"playtest {' '.join(options)} ended with {done.returncode}: {done.stderr[-2000:]}")
    return json.loads(done.stdout.splitlines()[-1]), time.monotonic() - start


def fail(message):
    print(message)
    sys.exit(1)


def expect_outcome(name, result, outcome):
    if result["outcome"] != outcome or result["errors"] != 0:
        fail(f"{name}: expected a clean {outcome}, got {result}")


server = Listener("answer")
url = f"http://127.0.0.1:{server.port}"
lost, baseline = play(url, LOSS)
expect_outcome("loss", lost, "lost")
time.sleep(2)
if len(server.requests) != 1:
    fail(f"loss: {len(server.requests)} requests: {server.requests}")
method, target, _ = server.requests[0].split(" ")
if method != "GET" or not target.startswith(PATH):
    fail(f"loss: the request was {server.requests[0]}")
record = json.loads(urllib.parse.unquote(target[len(PATH):]))
position = record["positions"][0][0]
if (list(record) != ["version", "packname", "floorid", "positions"] or record["version"] != 4
        or record["floorid"] != 1 or record["positions"][0][1:] != [1, 1]
        or position // 10000 != lost["kills"] or abs(position % 10000 - lost["game_seconds"]) > 3):
    fail(f"loss: the record was {record} for {lost}")
print(f"loss: one GET with {record}")

won, _ = play(url, WIN)
expect_outcome("win", won, "won")
time.sleep(1)
if len(server.requests) != 1:
    fail(f"win: it sent {server.requests[1:]}")
print("win: no request")

closed = socket.socket()
closed.bind(("127.0.0.1", 0))
nobody = closed.getsockname()[1]
closed.close()
for name, where in [("no server", f"http://127.0.0.1:{nobody}"),
                    ("a server that hangs", f"http://127.0.0.1:{Listener('hang').port}"),
                    ("a server that hangs up", f"http://127.0.0.1:{Listener('close').port}")]:
    result, wall = play(where, LOSS)
    expect_outcome(name, result, "lost")
    # A request that held the game would cost the client's whole ten-second limit. Anything short of
    # that is noise: under ThreadSanitizer on a busy machine the same run varies by several seconds.
    if result["frames"] != lost["frames"] or wall > baseline + 8.0:
        fail(f"{name}: {result} in {wall:.1f} s, against {lost} in {baseline:.1f} s")
    print(f"{name}: lost as before, in {wall:.1f} s")
