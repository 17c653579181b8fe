export type KeyboardEventLike = Pick<KeyboardEvent, "ctrlKey" | "metaKey" | "code" | "altKey" | "shiftKey">;
