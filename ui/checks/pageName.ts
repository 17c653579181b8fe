// The check page a URL's query names ("?page=print&doc=ten" names "print").
export function checkPageName(search: string): string {
  return new URLSearchParams(search).get("page")?.trim() ?? "";
}
