"""The build's sample cross-promotion set served on loopback for the screens that show it: one
server per process, started on first use on a free port, with scripts/serve-promotion.py's handler."""

import functools
import http.server
import importlib.util
import threading
from pathlib import Path

_lock = threading.Lock()
_server = None


def _sample_handler():
    script = Path(__file__).resolve().parents[1] / "serve-promotion.py"
    spec = importlib.util.spec_from_file_location("serve_promotion", script)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.SampleHandler, module.DOCUMENT


def _quiet(handler):
    """The handler without a log line per request."""
    return type("QuietSampleHandler", (handler,), {"log_message": lambda self, *args: None})


def url(game):
    """The --promo-url of the sample set next to the `game` executable's build."""
    global _server
    with _lock:
        if _server is None:
            handler, document = _sample_handler()
            folder = Path(game).resolve().parents[1] / "assets" / "promotion-sample"
            server = http.server.ThreadingHTTPServer(
                ("127.0.0.1", 0), functools.partial(_quiet(handler), directory=str(folder)))
            server.daemon_threads = True
            server.base_url = f"http://127.0.0.1:{server.server_address[1]}"
            server.document_url = server.base_url + document
            threading.Thread(target=server.serve_forever, daemon=True).start()
            _server = server
        return _server.document_url
