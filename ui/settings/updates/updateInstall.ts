// Downloading and installing an offered update through the host's updater, with its progress.
import { Channel, invoke } from "../../data/bridge/client";
import type { UpdateOffer } from "../../shell/update/updateOffer";

export interface DownloadProgress {
  downloaded: number;
  /** Null until the "Started" event announced a length. */
  total: number | null;
}

interface UpdaterEvent {
  event: "Started" | "Progress" | "Finished" | string;
  data?: { contentLength?: number | null; chunkLength?: number };
}

/** Resolves once the package is installed; rejects with the updater's message. */
export async function downloadAndInstall(offer: UpdateOffer, onProgress: (progress: DownloadProgress) => void): Promise<void> {
  const progress: DownloadProgress = { downloaded: 0, total: null };
  const channel = new Channel<UpdaterEvent>((message) => {
    if (message.event === "Started") {
      const length = message.data?.contentLength;
      progress.total = typeof length === "number" && length > 0 ? length : null;
    } else if (message.event === "Progress") {
      progress.downloaded += Number(message.data?.chunkLength ?? 0) || 0;
    } else return;
    onProgress({ ...progress });
  });
  await channel.ready();
  try {
    await invoke("plugin:updater|download_and_install", { rid: offer.rid, onEvent: channel });
  } finally {
    channel.close();
  }
}

/** The bar's share: downloaded over the announced total, 0 while the total is unknown. */
export function progressShare({ downloaded, total }: DownloadProgress): number {
  return total && total > 0 ? Math.min(1, downloaded / total) : 0;
}
