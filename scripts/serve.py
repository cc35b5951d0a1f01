"""serve.py FOLDER PORT: serves the web page to this machine until it is interrupted."""

import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Server(ThreadingHTTPServer):
    # A browser opens more connections at once than the default of five.
    request_queue_size = 64


class QuietHandler(SimpleHTTPRequestHandler):
    def log_request(self, code="-", size="-"):
        pass


folder, port = sys.argv[1:]
try:
    server = Server(("127.0.0.1", int(port)), partial(QuietHandler, directory=folder))
except (OSError, OverflowError) as error:
    sys.exit(f"play: port {port} cannot be used ({error}); name another: ./play --web PORT")

print(f"Orvanta is at http://127.0.0.1:{server.server_port}/ until you press Ctrl+C.", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
