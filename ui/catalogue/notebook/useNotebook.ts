// The notebook page's reading: the applied search (500 ms after the last key), the tag filter,
// the page of 15 notes, the tags, and a reload after each write. Only the newest answer lands.
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { getAllPersonalNoteTags, getPersonalNotesPaginated, type PersonalNote } from "../../data/notebook";
import { NOTEBOOK_PAGE_SIZE, SEARCH_DELAY_MS } from "./notebookRules";
import { NOTEBOOK_TEXTS as T } from "./texts";

export function useNotebook() {
  const [typed, setTyped] = useState("");
  const [search, setSearch] = useState("");
  const [tag, setTagState] = useState("");
  const [page, setPage] = useState(1);
  const [notes, setNotes] = useState<PersonalNote[]>([]);
  const [total, setTotal] = useState(0);
  const [loading, setLoading] = useState(true);
  const [tags, setTags] = useState<string[]>([]);
  const [reloads, setReloads] = useState(0);
  const seq = useRef(0);

  useEffect(() => {
    if (typed === search) return;
    const timer = setTimeout(() => {
      setSearch(typed);
      setPage(1);
    }, SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [typed, search]);

  // biome-ignore lint/correctness/useExhaustiveDependencies: `reloads` asks for the same page again after a write
  useEffect(() => {
    const mine = ++seq.current;
    setLoading(true);
    getPersonalNotesPaginated(page, NOTEBOOK_PAGE_SIZE, search, tag).then(
      (answer) => {
        if (mine !== seq.current) return;
        setNotes(answer.data);
        setTotal(answer.totalCount);
        setLoading(false);
      },
      (error: unknown) => {
        if (mine !== seq.current) return;
        console.error(T.loadFailed, error);
        toast.error(T.loadFailed);
        setLoading(false);
      },
    );
  }, [page, search, tag, reloads]);

  const reloadTags = useCallback(async () => {
    try {
      setTags(await getAllPersonalNoteTags());
    } catch (error) {
      console.error("Error loading note tags:", error);
    }
  }, []);
  useEffect(() => {
    void reloadTags();
  }, [reloadTags]);

  const reload = useCallback(() => setReloads((n) => n + 1), []);
  const setTag = useCallback((next: string) => {
    setTagState(next);
    setPage(1);
  }, []);

  return { typed, setTyped, search, tag, setTag, page, setPage, notes, total, loading, tags, reload, reloadTags };
}
