// The letter on its one page: the frame's header and footer around the invocation line, the
// subject, the editable body and the signature line.
import { Dash, letterheadStyles, type LetterheadOptions, type SheetAssets, type SheetCompany, SheetPage } from "../../documents/sheet";
import { LetterheadBodyEditor } from "./LetterheadBodyEditor";
import { invocationText } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";
import type { LetterheadEditor } from "./useLetterheadEditor";

export interface LetterValues {
  date: string;
  number: string;
  subject: string;
  footerText: string;
}

export interface LetterheadSheetProps {
  options: LetterheadOptions;
  company: SheetCompany;
  assets: SheetAssets;
  letter: LetterValues;
  editor: LetterheadEditor;
}

export function LetterheadSheet({ options, company, assets, letter, editor }: LetterheadSheetProps) {
  const invocation = invocationText(options.bismillah);
  const subject = letter.subject.trim();
  return (
    <SheetPage
      options={options}
      company={company}
      assets={assets}
      meta={{ date: letter.date, number: letter.number, footerText: letter.footerText }}
      index={0}
      designs={letterheadStyles}
    >
      <div data-testid="letterhead-body" style={{ display: "flex", flexDirection: "column", gap: "2mm" }}>
        {invocation ? (
          <div
            data-testid="letterhead-invocation"
            style={{ color: options.brandColor, fontSize: `${options.bismillahFontSize}pt`, textAlign: "center", fontWeight: 700 }}
          >
            {invocation}
          </div>
        ) : null}
        {options.blocks.showSubject ? (
          <div data-testid="letterhead-subject" style={{ fontSize: `${options.subjectFontSize}pt`, textAlign: options.subjectAlign }}>
            <span style={{ fontWeight: 700 }}>{T.subjectLine}</span> {subject ? subject : <Dash />}
          </div>
        ) : null}
        <LetterheadBodyEditor
          editor={editor}
          fontSize={options.bodyFontSize}
          lineHeight={options.bodyLineHeight}
          align={options.bodyAlign}
        />
        {options.blocks.showSignatureLine ? (
          <div
            data-testid="letterhead-signature"
            style={{ display: "flex", alignItems: "flex-end", gap: "2mm", marginTop: "4mm", marginInlineStart: "auto", width: "50%" }}
          >
            <span style={{ fontSize: "10pt", fontWeight: 700 }}>{T.signature}</span>
            <span aria-hidden style={{ flex: 1, borderBottom: `0.4mm solid ${options.brandColor}` }} />
          </div>
        ) : null}
      </div>
    </SheetPage>
  );
}
