// What a delete answered, as the dialogs tell it: a refusal because a cheque was passed on is
// no success, and nothing was deleted.
export type DeleteAnswer = true | false | { error: string } | null | undefined;

export type DeleteOutcome = "deleted" | "cheque_transferred" | "failed";

export function deleteOutcome(answer: DeleteAnswer): DeleteOutcome {
  if (answer === true) return "deleted";
  if (typeof answer === "object" && answer !== null && answer.error === "cheque_transferred") return "cheque_transferred";
  return "failed";
}
