#!/bin/sh
# Makes the TLS material of the test flavour: a test CA, a server certificate it signs for
# 127.0.0.1 and localhost, and a self-signed certificate no one trusts (for the checks that
# TLS verification stays on).
#   test-tls-cert.sh OPENSSL OUT_DIR
set -eu
openssl=$1
out=$2
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$openssl" req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
  -subj "/CN=Vorna Invoice test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -keyout "$tmp/ca.key" -out "$tmp/ca.pem" 2>/dev/null

"$openssl" req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
  -subj "/CN=127.0.0.1" -keyout "$tmp/server.key" -out "$tmp/server.csr" 2>/dev/null
cat > "$tmp/server.ext" <<EXT
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
EXT
"$openssl" x509 -req -in "$tmp/server.csr" -CA "$tmp/ca.pem" -CAkey "$tmp/ca.key" \
  -CAcreateserial -days 3650 -extfile "$tmp/server.ext" -out "$tmp/server.pem" 2>/dev/null

"$openssl" req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
  -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
  -keyout "$tmp/untrusted.key" -out "$tmp/untrusted.pem" 2>/dev/null

# The CA's own key is not kept: nothing else is ever signed with it.
for f in ca.pem server.pem server.key untrusted.pem untrusted.key; do
  mv "$tmp/$f" "$out/$f"
done
chmod 600 "$out/server.key" "$out/untrusted.key"
