// How the interest and the instalments are worked out, with a worked example for each kind of
// rate; opened from the instalment sale form and the calculator.
import { CircleHelp } from "lucide-react";
import { toPersianDigits } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle, DialogTrigger } from "../../shell/ui/Dialog";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { Tooltip } from "../../shell/ui/Tooltip";
import { HELP_TEXTS as T, type HelpExample } from "./helpTexts";

/** A worked figure in Persian script: digits, separators and the percent sign. */
function persianFigures(text: string): string {
  return toPersianDigits(
    text
      .replace(/(\d),(?=\d)/g, "$1٬")
      .replace(/(\d)\.(?=\d)/g, "$1٫")
      .replace(/%/g, "٪"),
  );
}

function Example({ example }: { example: HelpExample }) {
  return (
    <div className="grid gap-3 text-sm leading-7">
      <p>
        <strong>{example.ruleTitle}</strong> {T.ruleLead}
        <strong>{example.ruleKind}</strong>
        {example.ruleRest}
      </p>
      <div className="rounded-lg border bg-muted/40 p-3">
        <p className="font-semibold">{T.exampleTitle}</p>
        <ul className="list-inside list-disc">
          {example.facts.map((fact) => (
            <li key={fact}>{persianFigures(fact)}</li>
          ))}
        </ul>
        <p className="mt-2 font-semibold">{T.stepsTitle}</p>
        <ol className="list-inside list-decimal">
          {example.steps.map((step) => (
            <li key={step}>{persianFigures(step)}</li>
          ))}
        </ol>
      </div>
    </div>
  );
}

export function InstallmentHelpDialog() {
  return (
    <Dialog>
      <Tooltip content={T.hint}>
        <DialogTrigger asChild>
          <Button variant="ghost" size="icon-sm" aria-label={T.hint} data-testid="installment-help">
            <CircleHelp aria-hidden="true" />
          </Button>
        </DialogTrigger>
      </Tooltip>
      <DialogContent className="max-w-2xl" data-testid="installment-help-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{T.description}</DialogDescription>
        </DialogHeader>
        <Tabs defaultValue="yearly">
          <TabsList>
            <TabsTrigger value="yearly">{T.yearlyTab}</TabsTrigger>
            <TabsTrigger value="monthly">{T.monthlyTab}</TabsTrigger>
          </TabsList>
          <TabsContent value="yearly">
            <Example example={T.yearly} />
          </TabsContent>
          <TabsContent value="monthly">
            <Example example={T.monthly} />
          </TabsContent>
        </Tabs>
        <div className="grid gap-1 text-sm">
          <p className="font-semibold">{T.notesTitle}</p>
          <ul className="list-inside list-disc text-muted-foreground">
            {T.notes.map((note) => (
              <li key={note}>{note}</li>
            ))}
          </ul>
        </div>
      </DialogContent>
    </Dialog>
  );
}
