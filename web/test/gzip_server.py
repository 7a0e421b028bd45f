# SPDX-License-Identifier: MIT
"""Python's static file server, sending the files that a static host compresses gzipped.

As a host with precompressed files does: every text file of the folder (the page, style sheets,
scripts, the WebAssembly module, the manifest) is gzipped at the highest level once, at the
start, and sent with "Content-Encoding: gzip" to a browser that accepts it; pictures, already
compressed, go as they are. Everything else (the log, the answers 304 and 404) is the plain
server's, so that the benchmark reads both alike.

Usage: python3 gzip_server.py PORT --bind ADDRESS --directory DIR
"""
import argparse
import email.utils
import gzip
import http.server
import os
from functools import partial

COMPRESSED = ('.html', '.css', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.svg', '.txt')


def packed_files(directory):
    """The gzipped bytes of each text file under `directory`, by its real path."""
    packed = {}
    for root, _, names in os.walk(directory):
        for name in names:
            if name.endswith(COMPRESSED):
                path = os.path.realpath(os.path.join(root, name))
                with open(path, 'rb') as file:
                    packed[path] = gzip.compress(file.read(), compresslevel=9, mtime=0)
    return packed


class GzipHandler(http.server.SimpleHTTPRequestHandler):
    packed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?', 1)[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        body = self.packed.get(os.path.realpath(path))
        if body is None or 'gzip' not in self.headers.get('Accept-Encoding', ''):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get('If-Modified-Since')
        if since and 'If-None-Match' not in self.headers:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Last-Modified', self.date_time_string(modified))
        self.end_headers()
        return _Body(body)


class _Body:
    """The gzipped bytes as the file that the plain server copies out and closes."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        chunk, self.data = (self.data, b'') if size < 0 else (self.data[:size], self.data[size:])
        return chunk

    def close(self):
        self.data = b''


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('port', type=int)
    parser.add_argument('--bind', default='127.0.0.1')
    parser.add_argument('--directory', default=os.getcwd())
    args = parser.parse_args()
    GzipHandler.packed = packed_files(args.directory)
    handler = partial(GzipHandler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        host, port = server.socket.getsockname()[:2]
        print(f'Serving HTTP on {host} port {port} (http://{host}:{port}/) ...', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
