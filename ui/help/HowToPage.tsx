// The how-to page: every page's help section as a card, with a bar of chips that stays at the
// top and leads to each card. Open cards and answers live only while the page is shown.
import { BookOpenText, ChevronDown, Lightbulb } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { navigationGroups, settingGroups } from "../shell/layout/navigation";
import { Card } from "../shell/ui/Card";
import { cn } from "../shell/ui/cn";
import { PageHeader } from "../shell/ui/PageHeader";
import { HELP_KEYS, type HelpKey, MASCOT_HELP } from "./mascotHelp";
import { type MenuIconEntry, sectionIcon, TILE_CLASSES, tileColour } from "./sectionLook";
import { HOW_TO_TEXTS as T } from "./texts";

const answerId = (key: HelpKey, index: number) => `${key}#${index}`;

const MENU_ENTRIES: readonly MenuIconEntry[] = [...navigationGroups, ...settingGroups].flatMap((group) => group.items);

const SECTIONS = HELP_KEYS.map((key, position) => ({
  key,
  section: MASCOT_HELP[key],
  Icon: sectionIcon(key, MENU_ENTRIES),
  tile: TILE_CLASSES[tileColour(position)],
}));

export function HowToPage() {
  const [openSections, setOpenSections] = useState<ReadonlySet<HelpKey>>(() => new Set(HELP_KEYS.slice(0, 1)));
  const [openAnswers, setOpenAnswers] = useState<ReadonlySet<string>>(() => new Set());
  // The card a chip asked for: scrolled to once it is open and laid out.
  const [scrollTarget, setScrollTarget] = useState<HelpKey | null>(null);
  const cards = useRef(new Map<HelpKey, HTMLElement>());

  useEffect(() => {
    if (scrollTarget === null) return;
    cards.current.get(scrollTarget)?.scrollIntoView({ behavior: "smooth", block: "start" });
    setScrollTarget(null);
  }, [scrollTarget]);

  const toggleSection = useCallback((key: HelpKey) => {
    setOpenSections((current) => {
      const next = new Set(current);
      if (!next.delete(key)) next.add(key);
      return next;
    });
  }, []);

  const goTo = useCallback((key: HelpKey) => {
    setOpenSections((current) => (current.has(key) ? current : new Set(current).add(key)));
    setScrollTarget(key);
  }, []);

  const toggleAnswer = useCallback((id: string) => {
    setOpenAnswers((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  }, []);

  const chips = useMemo(
    () =>
      SECTIONS.map(({ key, section, Icon }) => {
        const open = openSections.has(key);
        return (
          <button
            key={key}
            type="button"
            onClick={() => goTo(key)}
            aria-pressed={open}
            data-testid="how-to-chip"
            data-key={key}
            className={cn(
              "inline-flex shrink-0 items-center gap-1.5 rounded-full border px-3 py-1.5 text-xs font-medium whitespace-nowrap transition-colors",
              open ? "border-primary bg-primary text-primary-foreground" : "bg-card hover:bg-accent hover:text-accent-foreground",
            )}
          >
            <Icon className="size-3.5" aria-hidden="true" />
            {section.title}
          </button>
        );
      }),
    [openSections, goTo],
  );

  return (
    <div className="flex flex-col gap-4" data-testid="how-to-page">
      <PageHeader title={T.title} description={T.lead} icon={<BookOpenText aria-hidden="true" />} />

      <Card className="flex-row items-start gap-3 border-amber-500/30 bg-amber-500/10 px-5 py-4" data-testid="how-to-tip">
        <Lightbulb className="mt-0.5 size-5 shrink-0 text-amber-500" aria-hidden="true" />
        <div className="space-y-1">
          <h2 className="text-sm font-semibold">{T.tipTitle}</h2>
          <p className="text-sm leading-relaxed text-muted-foreground">{T.tip}</p>
        </div>
      </Card>

      <nav aria-label={T.chipBar} className="sticky top-14 z-10 -mx-4 border-y bg-background px-4 py-2" data-testid="how-to-chips">
        <div className="flex gap-2 overflow-x-auto pb-1 [scrollbar-width:thin]">{chips}</div>
      </nav>

      <div className="flex flex-col gap-3">
        {SECTIONS.map(({ key, section, Icon, tile }) => {
          const open = openSections.has(key);
          const bodyId = `how-to-${key}`;
          return (
            <section
              key={key}
              ref={(element) => {
                if (element) cards.current.set(key, element);
                else cards.current.delete(key);
              }}
              aria-label={section.title}
              className="scroll-mt-32"
              data-testid="how-to-section"
              data-key={key}
              data-open={open}
            >
              <Card className="gap-0 py-0">
                <button
                  type="button"
                  onClick={() => toggleSection(key)}
                  aria-expanded={open}
                  aria-controls={bodyId}
                  className="flex w-full items-center gap-3 rounded-xl px-5 py-4 text-start hover:bg-accent/50"
                >
                  <span className={cn("grid size-10 shrink-0 place-items-center rounded-lg", tile)} data-testid="how-to-tile">
                    <Icon className="size-5" aria-hidden="true" />
                  </span>
                  <span className="min-w-0 flex-1">
                    <span className="block font-semibold">{section.title}</span>
                    <span className="block text-xs text-muted-foreground">{T.questionCount(section.questions.length)}</span>
                  </span>
                  <ChevronDown
                    className={cn("size-5 shrink-0 text-muted-foreground transition-transform", open && "rotate-180")}
                    aria-hidden="true"
                  />
                </button>
                {open && (
                  <ul id={bodyId} className="space-y-2 border-t px-5 py-4">
                    {section.questions.map((question, index) => {
                      const id = answerId(key, index);
                      const shown = openAnswers.has(id);
                      return (
                        <li key={id} className="rounded-lg border bg-background/40">
                          <button
                            type="button"
                            onClick={() => toggleAnswer(id)}
                            aria-expanded={shown}
                            className="flex w-full items-center justify-between gap-2 px-3 py-2.5 text-start text-sm font-medium hover:bg-accent/50"
                            data-testid="how-to-question"
                          >
                            {question.q}
                            <ChevronDown
                              className={cn("size-4 shrink-0 text-muted-foreground transition-transform", shown && "rotate-180")}
                              aria-hidden="true"
                            />
                          </button>
                          {shown && (
                            <p className="border-t px-3 py-2.5 text-sm leading-relaxed text-muted-foreground" data-testid="how-to-answer">
                              {question.a}
                            </p>
                          )}
                        </li>
                      );
                    })}
                  </ul>
                )}
              </Card>
            </section>
          );
        })}
      </div>
    </div>
  );
}
