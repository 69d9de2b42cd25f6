#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# An FTP or FTPS server on 127.0.0.1 for the publishing tests: user "verein", password "geheim".
#   ftp_testserver.py PORT ORDNER [--tls CERT KEY] [--voll BYTES] [--abbruch BYTES] [--langsam BYTES_PER_S]
# --voll: once the folder holds BYTES, an upload is refused as the disk being full (552);
# --abbruch: the data connection of an upload breaks after BYTES; --langsam: uploads crawl.
import argparse
import logging
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument('port', type=int)
p.add_argument('ordner')
p.add_argument('--tls', nargs=2)
p.add_argument('--voll', type=int)
p.add_argument('--abbruch', type=int)
p.add_argument('--langsam', type=int)
a = p.parse_args()


def ordnergroesse():
    return sum(os.path.getsize(os.path.join(w, f)) for w, _, fs in os.walk(a.ordner) for f in fs)


if a.tls:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
    basis_dtp, basis_ftp = TLS_DTPHandler, TLS_FTPHandler
else:
    basis_dtp, basis_ftp = (ThrottledDTPHandler if a.langsam else DTPHandler), FTPHandler


class Daten(basis_dtp):
    def readable(self):
        # A client may begin the data channel's TLS handshake before its transfer command.
        if getattr(self, '_ssl_requested', False) and not getattr(self, '_ssl_established', True):
            return True
        return super().readable()

    def handle_read(self):
        if a.abbruch is None:
            return super().handle_read()
        chunk = self.recv(self.ac_in_buffer_size)
        rest = a.abbruch - self.tot_bytes_received
        self.tot_bytes_received += len(chunk)
        if not chunk:
            self.transfer_finished = True
            return
        self.file_obj.write(chunk[:max(rest, 0)])
        if self.tot_bytes_received > a.abbruch:
            # The line goes down in the middle of the file: what came so far stays, the rest is lost.
            self._resp = ("426 Verbindung abgebrochen; Übertragung unvollständig.", logging.info)
            self.close()

    handle_read_event = handle_read  # the base class binds its own under this name


class Steuerung(basis_ftp):
    def ftp_STOR(self, file, mode='w'):
        if a.voll is not None and ordnergroesse() >= a.voll:
            self.respond('552 Speicherplatz erschöpft.')
            return
        return super().ftp_STOR(file, mode)


if a.langsam and not a.tls:
    Daten.read_limit = a.langsam
auth = DummyAuthorizer()
auth.add_user('verein', 'geheim', a.ordner, perm='elradfmwMT')
Steuerung.authorizer = auth
Steuerung.dtp_handler = Daten
Steuerung.passive_ports = None
if a.tls:
    Steuerung.certfile, Steuerung.keyfile = a.tls
    Steuerung.tls_control_required = True
    Steuerung.tls_data_required = True
logging.basicConfig(level=logging.WARNING)
FTPServer(('127.0.0.1', a.port), Steuerung).serve_forever()
