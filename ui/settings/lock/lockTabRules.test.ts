import { describe, expect, it } from "vitest";
import { chosenQuestion, CUSTOM_QUESTION, PRESET_QUESTIONS, passwordFormProblem, QUESTION_CHOICES, questionChoiceOf } from "./lockTabRules";

describe("the lock tab's rules", () => {
  it("offers the five presets, then the custom question", () => {
    expect(QUESTION_CHOICES).toEqual([...PRESET_QUESTIONS, "سوال دلخواه"]);
    expect(PRESET_QUESTIONS).toHaveLength(5);
  });

  it.each([
    ["", { choice: "", custom: "" }],
    ["   ", { choice: "", custom: "" }],
    ["نام اولین معلم شما چه بود؟", { choice: "نام اولین معلم شما چه بود؟", custom: "" }],
    // A custom text equal to a preset shows as that preset.
    ["  نام اولین معلم شما چه بود؟ ", { choice: "نام اولین معلم شما چه بود؟", custom: "" }],
    ["رنگ محبوب شما؟", { choice: CUSTOM_QUESTION, custom: "رنگ محبوب شما؟" }],
  ])("shows the stored question %j as %j", (stored, shown) => {
    expect(questionChoiceOf(stored)).toEqual(shown);
  });

  it.each([
    [{ choice: "", custom: "" }, ""],
    [{ choice: PRESET_QUESTIONS[1]!, custom: "ignored" }, PRESET_QUESTIONS[1]],
    [{ choice: CUSTOM_QUESTION, custom: "  سوال من؟ " }, "سوال من؟"],
    [{ choice: CUSTOM_QUESTION, custom: "   " }, ""],
  ])("means %j as %j", (choice, question) => {
    expect(chosenQuestion(choice)).toBe(question);
  });

  it.each([
    [{ current: "", next: "abc", repeat: "abc" }, false, "رمز عبور باید حداقل ۴ کاراکتر باشد"],
    [{ current: "", next: "abc", repeat: "xyz" }, true, "رمز عبور باید حداقل ۴ کاراکتر باشد"],
    [{ current: "", next: "abcd", repeat: "abce" }, true, "تکرار رمز عبور مطابقت ندارد"],
    [{ current: "", next: "abcd", repeat: "abcd" }, true, "رمز عبور فعلی را وارد کنید"],
    [{ current: "", next: "abcd", repeat: "abcd" }, false, null],
    [{ current: "old", next: "۱۲۳۴", repeat: "۱۲۳۴" }, true, null],
  ])("finds the first problem of %j (password set: %s)", (fields, hasPassword, problem) => {
    expect(passwordFormProblem(fields, hasPassword)).toBe(problem);
  });
});
