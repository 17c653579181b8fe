// Each row action as the confirmation it asks and the call it makes, with the toast it ends in.
import { deleteCheque, revertChequeTransfer, toggleChequeCollected, updateCheque, type Cheque } from "../../data/cheques";
import { toPersianNumber } from "../../data/format";
import { ACTION_TEXTS as T } from "./texts";

export type ActionKind = "collect" | "revert" | "bounce" | "unbounce" | "delete";

export type ActionOutcome = { ok: true; title: string; description?: string } | { ok: false; message: string };

export interface ActionRequest {
  kind: ActionKind;
  cheque: Cheque;
  title: string;
  description: string;
  confirmLabel: string;
  destructive: boolean;
  run: () => Promise<ActionOutcome>;
}

const isError = (answer: unknown): answer is { error: string } => typeof answer === "object" && answer !== null && "error" in answer;

function failing(message: string, call: () => Promise<ActionOutcome>): () => Promise<ActionOutcome> {
  return async () => {
    try {
      return await call();
    } catch (err) {
      console.error(message, err);
      return { ok: false, message };
    }
  };
}

export function actionRequest(kind: ActionKind, cheque: Cheque): ActionRequest {
  const manual = cheque.sourceType === "manual";
  switch (kind) {
    case "collect":
      return {
        kind,
        cheque,
        title: T.collect,
        description: manual ? T.collectManual : T.collectLinked,
        confirmLabel: T.confirm,
        destructive: false,
        // A group cheque collects its instalments too; whatever row stands for it now, it is collected.
        run: failing(T.statusFailed, async () => {
          const answer = await toggleChequeCollected(cheque.id, true);
          if (isError(answer)) return { ok: false, message: T.statusFailed };
          return { ok: true, title: T.collectedToast, description: manual ? T.collectedManual : T.collectedLinked };
        }),
      };
    case "revert": {
      const settled = cheque.transferSettledSource === 1;
      return {
        kind,
        cheque,
        title: T.revertTitle,
        description: `${T.revertText(cheque.originalPartyName || "—")}${settled ? ` ${T.revertSettled}` : ""}`,
        confirmLabel: T.revertConfirm,
        destructive: false,
        run: failing(T.revertFailed, async () => {
          const answer = await revertChequeTransfer(cheque.id);
          if (answer === null || isError(answer)) return { ok: false, message: T.revertFailed };
          return { ok: true, title: T.reverted, description: settled ? T.revertedSettled : T.revertedPlain };
        }),
      };
    }
    case "bounce":
    case "unbounce": {
      const undo = kind === "unbounce";
      return {
        kind,
        cheque,
        title: undo ? T.unbounceTitle : T.bounceTitle,
        description: undo ? T.unbounceText : T.bounceText,
        confirmLabel: T.confirm,
        destructive: !undo,
        run: failing(T.statusFailed, async () => {
          const answer = await updateCheque(cheque.id, { status: undo ? "pending" : "bounced" });
          if (answer === null) return { ok: false, message: T.statusFailed };
          return { ok: true, title: undo ? T.unbounced : T.bounced };
        }),
      };
    }
    case "delete":
      return {
        kind,
        cheque,
        title: manual ? T.deleteTitleManual : T.deleteTitleLinked,
        description: T.deleteText(toPersianNumber(cheque.number || "—"), !manual),
        confirmLabel: T.deleteConfirm,
        destructive: true,
        run: failing(T.deleteFailed, async () => {
          const answer = await deleteCheque(cheque.id);
          if (answer.success) return { ok: true, title: T.deleted, description: manual ? undefined : T.deletedLinked };
          return { ok: false, message: answer.error === "collected" ? T.deleteLocked : T.deleteFailed };
        }),
      };
  }
}
