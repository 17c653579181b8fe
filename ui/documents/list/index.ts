export { DataList, type DataListColumn, type DataListProps } from "./DataList";
export * from "./listQuery";
export { type ListLoader, type PagedList, type PagedListOptions, type PagedListStatus, usePagedList } from "./usePagedList";
