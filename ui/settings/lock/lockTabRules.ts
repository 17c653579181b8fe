// The lock tab's rules that need no screen: the preset questions, which question a form means,
// and the checks of the password form before the current password is asked.
import { MIN_PASSWORD_LENGTH } from "../../shell/lock";
import { L } from "./texts";

export const PRESET_QUESTIONS: readonly string[] = Object.freeze([
  "نام اولین مدرسه شما چه بود؟",
  "نام اولین حیوان خانگی شما چه بود؟",
  "شهر مورد علاقه شما برای سفر چیست؟",
  "نام اولین معلم شما چه بود؟",
  "نام بهترین دوست دوران کودکی شما چه بود؟",
]);
export const CUSTOM_QUESTION = "سوال دلخواه";
export const QUESTION_CHOICES: readonly string[] = Object.freeze([...PRESET_QUESTIONS, CUSTOM_QUESTION]);

export interface QuestionChoice {
  choice: string;
  custom: string;
}

/** How a stored question shows: its preset, or the custom choice with its text. */
export function questionChoiceOf(stored: string): QuestionChoice {
  const question = stored.trim();
  if (!question) return { choice: "", custom: "" };
  if (PRESET_QUESTIONS.includes(question)) return { choice: question, custom: "" };
  return { choice: CUSTOM_QUESTION, custom: question };
}

/** The question the form means (empty when none). */
export function chosenQuestion({ choice, custom }: QuestionChoice): string {
  return choice === CUSTOM_QUESTION ? custom.trim() : choice;
}

export interface PasswordFields {
  current: string;
  next: string;
  repeat: string;
}

/** The first problem of the password form, in the order the user is told; the current
 * password's correctness is checked after these. */
export function passwordFormProblem(fields: PasswordFields, hasPassword: boolean): string | null {
  if (Array.from(fields.next).length < MIN_PASSWORD_LENGTH) return L.tooShort;
  if (fields.next !== fields.repeat) return L.repeatMismatch;
  if (hasPassword && !fields.current) return L.currentMissing;
  return null;
}
