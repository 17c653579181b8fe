/** One page's help: a title and its questions with answers. */
export interface HelpSection {
  title: string;
  questions: { q: string; a: string }[];
}
