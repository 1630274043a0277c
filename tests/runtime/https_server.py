#!/usr/bin/env python3
"""A local HTTPS server for the payment notice's tests.

usage: https_server.py CERT KEY PORT_FILE LOG_FILE

Listens on 127.0.0.1 at a free port, which it writes to PORT_FILE once it
accepts connections; appends the path and query of every GET to LOG_FILE
and answers 200 "ok".
"""
import http.server
import os
import ssl
import sys

cert, key, port_file, log_file = sys.argv[1:5]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(log_file, "a") as f:
            f.write(self.path + "\n")
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
