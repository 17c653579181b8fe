// The lock's key derivation in this web view: the key of a secret under a salt given in the
// address ("&secret=...&salt=<Base64>"), made by the same code the lock stores passwords with,
// and the time one derivation of 200,000 rounds takes here.
import { useEffect, useState } from "react";
import { deriveKey } from "../../shell/lock/secretHash";
import { HASH_ITERATIONS } from "../../shell/lock/securityConfig";
import { CheckStatus } from "../CheckStatus";

export default function LockHashCheck() {
  const [result, setResult] = useState("");
  useEffect(() => {
    const query = new URLSearchParams(window.location.search);
    const secret = query.get("secret") ?? "";
    const salt = query.get("salt") ?? "";
    const started = performance.now();
    deriveKey(secret, salt, HASH_ITERATIONS).then(
      (key) => setResult(`${Math.round(performance.now() - started)}ms ${key}`),
      (err: unknown) => setResult(`failed ${String(err)}`),
    );
  }, []);
  return (
    <main className="p-6 font-sans">
      <p data-testid="lock-hash" dir="ltr">
        {result}
      </p>
      <CheckStatus ready={result !== ""} />
    </main>
  );
}
