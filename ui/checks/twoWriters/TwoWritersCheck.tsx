// Hands the page's data-layer writes to a browser test ("window.twoWriters"), so that two
// pages can start the same write at the same moment against one host.
import { useEffect, useState } from "react";
import { CheckStatus } from "../CheckStatus";
import { TWO_WRITER_OPS } from "./twoWriterOps";

export default function TwoWritersCheck() {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    (window as unknown as { twoWriters: typeof TWO_WRITER_OPS }).twoWriters = TWO_WRITER_OPS;
    setReady(true);
  }, []);
  return (
    <main className="p-6 font-sans">
      <CheckStatus ready={ready} />
    </main>
  );
}
