import { useEffect, useState } from "react";
import { hasBridge, invoke } from "./data/bridge/client";
import { toPersianDigits } from "./data/format/digits";

export function App() {
  const [version, setVersion] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);

  useEffect(() => {
    if (!hasBridge()) {
      setError("بدون میزبان");
      return;
    }
    invoke<string>("plugin:app|version")
      .then(setVersion)
      .catch((e: unknown) => setError(String(e)));
  }, []);

  return (
    <main className="min-h-screen grid place-items-center bg-background text-foreground">
      <div className="text-center space-y-3">
        <h1 className="text-3xl font-bold">ورنا فاکتور</h1>
        <p data-testid="host-version" className="text-muted-foreground">
          {version ? `نسخه ${toPersianDigits(version)}` : (error ?? "در حال اتصال…")}
        </p>
      </div>
    </main>
  );
}
