// The mascot at the bottom corner of every dashboard page and the help panel it opens.
import { ArrowRight, X } from "lucide-react";
import { useCallback, useEffect, useId, useRef, useState } from "react";
import { VornaMascot } from "../widgets/VornaMascot";
import type { HelpSection } from "./helpTypes";

export const GREETING_TEXT = "سلام! من ورنا کوچولو هستم. هرجا سوالی یا مشکلی داشتی روی من کلیک کن تا بتونم کمکت کنم.";
const GREETING_DELAY_MS = 1500;
const GREETING_SHOWN_MS = 8000;
const HAPPY_MS = 1200;

export interface HelpBubbleProps {
  help: HelpSection;
  pathname: string;
  /** The home page greets the user. */
  greet: boolean;
}

export function HelpBubble({ help, pathname, greet }: HelpBubbleProps) {
  const [open, setOpen] = useState(false);
  const [chosen, setChosen] = useState<number | null>(null);
  const [showAnswer, setShowAnswer] = useState(false);
  const [greeting, setGreeting] = useState(false);
  const [hovered, setHovered] = useState(false);
  const [happyBurst, setHappyBurst] = useState(false);
  const areaRef = useRef<HTMLDivElement>(null);
  const mascotRef = useRef<HTMLButtonElement>(null);
  const backRef = useRef<HTMLButtonElement>(null);
  const questionRefs = useRef<(HTMLButtonElement | null)[]>([]);
  const panelId = useId();

  const close = useCallback((returnFocus: boolean) => {
    setOpen(false);
    setShowAnswer(false);
    if (returnFocus) mascotRef.current?.focus();
  }, []);

  // A new page: the panel closes and the answer view resets.
  // biome-ignore lint/correctness/useExhaustiveDependencies: the path is the trigger, not an input
  useEffect(() => {
    setOpen(false);
    setShowAnswer(false);
    setChosen(null);
  }, [pathname]);

  // biome-ignore lint/correctness/useExhaustiveDependencies: each new page greets again
  useEffect(() => {
    if (!greet) {
      setGreeting(false);
      return;
    }
    let hide: number | undefined;
    const show = window.setTimeout(() => {
      setGreeting(true);
      hide = window.setTimeout(() => setGreeting(false), GREETING_SHOWN_MS);
    }, GREETING_DELAY_MS);
    return () => {
      window.clearTimeout(show);
      if (hide !== undefined) window.clearTimeout(hide);
      setGreeting(false);
    };
  }, [greet, pathname]);

  useEffect(() => {
    if (!happyBurst) return;
    const timer = window.setTimeout(() => setHappyBurst(false), HAPPY_MS);
    return () => window.clearTimeout(timer);
  }, [happyBurst]);

  // Focus follows the panel: the question chosen last (or the first), or the back link.
  useEffect(() => {
    if (!open) return;
    if (showAnswer) backRef.current?.focus();
    else questionRefs.current[chosen ?? 0]?.focus();
  }, [open, showAnswer, chosen]);

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (areaRef.current && !areaRef.current.contains(event.target as Node)) close(false);
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        close(true);
      }
    };
    document.addEventListener("pointerdown", onPointer);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("pointerdown", onPointer);
      document.removeEventListener("keydown", onKey);
    };
  }, [open, close]);

  const onMascot = () => {
    if (open) {
      close(false);
      return;
    }
    setGreeting(false);
    setShowAnswer(false);
    setOpen(true);
    setHappyBurst(true);
  };

  const current = chosen !== null ? help.questions[chosen] : undefined;

  return (
    <div
      ref={areaRef}
      className="help-bubble fixed end-4 bottom-4 z-40 flex flex-col items-end gap-2 print:hidden"
      data-testid="help-bubble"
    >
      {open && (
        <div
          id={panelId}
          role="dialog"
          aria-label="راهنمای ورنا"
          dir="rtl"
          className="w-80 max-w-[calc(100vw-2rem)] overflow-hidden rounded-2xl border bg-popover text-popover-foreground shadow-2xl"
        >
          <div className="flex items-center justify-between gap-2 border-b bg-primary/5 px-4 py-2.5">
            <h2 className="text-sm font-bold">{help.title}</h2>
            <button
              type="button"
              aria-label="بستن راهنما"
              onClick={() => close(true)}
              className="grid size-7 place-items-center rounded-md text-muted-foreground hover:bg-accent hover:text-accent-foreground"
            >
              <X className="size-4" aria-hidden="true" />
            </button>
          </div>
          <div className="max-h-[min(18rem,50vh)] overflow-y-auto p-3 text-sm">
            {showAnswer && current ? (
              <div className="space-y-3">
                <p className="font-semibold">{current.q}</p>
                <p className="leading-relaxed whitespace-pre-line text-muted-foreground">{current.a}</p>
                <button
                  ref={backRef}
                  type="button"
                  onClick={() => setShowAnswer(false)}
                  className="inline-flex items-center gap-1 text-xs font-medium text-primary hover:underline"
                >
                  <ArrowRight className="size-3.5" aria-hidden="true" />
                  بازگشت به سؤالات
                </button>
              </div>
            ) : (
              <div className="space-y-2">
                <p className="text-xs text-muted-foreground">یک سؤال را انتخاب کنید:</p>
                <ul className="space-y-1">
                  {help.questions.map((question, index) => (
                    <li key={question.q}>
                      <button
                        ref={(el) => {
                          questionRefs.current[index] = el;
                        }}
                        type="button"
                        onClick={() => {
                          setChosen(index);
                          setShowAnswer(true);
                        }}
                        className="w-full rounded-lg border border-transparent px-2.5 py-2 text-start leading-snug hover:border-border hover:bg-accent hover:text-accent-foreground"
                      >
                        {question.q}
                      </button>
                    </li>
                  ))}
                </ul>
              </div>
            )}
          </div>
        </div>
      )}
      {!open && greeting && (
        <div
          role="status"
          aria-live="polite"
          className="max-w-64 rounded-2xl rounded-es-sm border bg-popover px-3.5 py-2.5 text-sm leading-relaxed text-popover-foreground shadow-lg"
        >
          {GREETING_TEXT}
        </div>
      )}
      {!open && !greeting && hovered && (
        <div className="rounded-lg bg-foreground px-2.5 py-1 text-xs text-background shadow">راهنمای این صفحه</div>
      )}
      <button
        ref={mascotRef}
        type="button"
        aria-label="ورنا، دستیار شما — برای مشاهده راهنمای این صفحه کلیک کنید"
        aria-expanded={open}
        aria-controls={open ? panelId : undefined}
        onClick={onMascot}
        onMouseEnter={() => setHovered(true)}
        onMouseLeave={() => setHovered(false)}
        onFocus={() => setHovered(true)}
        onBlur={() => setHovered(false)}
        className="relative grid size-14 place-items-center rounded-full"
      >
        <span aria-hidden="true" className="absolute inset-0 animate-ping rounded-full bg-vornared/20 [animation-duration:2.5s]" />
        <span aria-hidden="true" className="absolute inset-0 rounded-full bg-card shadow-lg ring-1 ring-border" />
        {/* The figure floats; the button itself stays still under the pointer. */}
        <VornaMascot size={50} mood={open || happyBurst ? "happy" : "idle"} glow={open} className="relative animate-float" />
      </button>
    </div>
  );
}
