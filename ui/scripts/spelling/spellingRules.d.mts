// Types of the spelling rules, for the tests that drive them.
export interface WordList {
  wrong: Map<string, string>;
  notVerbs: Set<string>;
  notPlurals: Set<string>;
  notSuffixed: Set<string>;
}

export interface Misspelling {
  line: number;
  column: number;
  found: string;
  suggestion: string;
}

export declare const ALLOW_MARKER: string;
export declare function loadWordList(path?: string | URL): WordList;
export declare function findMisspellings(text: string, words: WordList): Misspelling[];
