// The baseline of a report: every bridge command an operation sends is recorded where it
// leaves the page (the transport's fetch), with what each one waited for, and replayed
// straight to the host with the same overlap, without any of the data layer's own work.
// Recording at the transport catches the statements of helpers that open their own handle.

interface Recorded {
  command: string;
  args: Record<string, unknown>;
  /** How many commands had answered when this one was sent: it waits for those. */
  answeredBefore: number;
  /** The transaction id a "begin" answered. */
  beganTx?: number;
  /** The host refused it (a column addition that is already there): the replay expects that. */
  failed?: boolean;
}

export interface Recording {
  commands: Recorded[];
  /** Indexes of the commands in the order their answers came. */
  answerOrder: number[];
}

/** Runs `operation` once while recording every bridge command it sends. */
export async function record(operation: () => Promise<unknown>): Promise<Recording> {
  const recording: Recording = { commands: [], answerOrder: [] };
  const original = globalThis.fetch;
  globalThis.fetch = async (input, init) => {
    const url = typeof input === "string" ? input : input instanceof URL ? input.href : input.url;
    const match = /\/ipc\/([^/?#]+)$/.exec(url);
    if (!match || typeof init?.body !== "string") return original(input, init);
    const index = recording.commands.length;
    const entry: Recorded = {
      command: decodeURIComponent(match[1]!),
      args: JSON.parse(init.body) as Record<string, unknown>,
      answeredBefore: recording.answerOrder.length,
    };
    recording.commands.push(entry);
    const response = await original(input, init);
    if (response.headers.get("X-Ipc-Status") !== "ok") entry.failed = true;
    else if (entry.command === "plugin:sql|begin") entry.beganTx = Number(await response.clone().text());
    recording.answerOrder.push(index);
    return response;
  };
  try {
    await operation();
  } finally {
    globalThis.fetch = original;
  }
  return recording;
}

/** Sends the recorded commands again: each one as soon as the commands it waited for have
 * answered, transactions mapped onto the ones the replay opens. */
export function replayer(
  recording: Recording,
  invoke: (command: string, args: Record<string, unknown>) => Promise<unknown>,
): () => Promise<void> {
  return async () => {
    const txs = new Map<number, number>();
    const sent: Promise<unknown>[] = [];
    recording.commands.forEach((entry, index) => {
      const waits = recording.answerOrder.slice(0, entry.answeredBefore).map((i) => sent[i]!);
      sent[index] = Promise.all(waits).then(async () => {
        const args = { ...entry.args };
        if (typeof args.tx === "number") args.tx = txs.get(args.tx) ?? args.tx;
        try {
          const answer = await invoke(entry.command, args);
          if (entry.beganTx !== undefined) txs.set(entry.beganTx, Number(answer));
          return answer;
        } catch (err) {
          if (!entry.failed) throw err;
          return null;
        }
      });
    });
    await Promise.all(sent);
  };
}
