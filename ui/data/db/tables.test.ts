// The table descriptions are the schema: every described table has exactly the columns, in the
// order and with the declared types, that the real database holds after an open, and every
// memory table of web mode is one of them.
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { MEMORY_TABLE_NAMES } from "./memoryTables";
import { TABLE_NAMES } from "./schema";
import { getDb } from "./sharedConnection";
import { TABLES, columnsOf, type TableName, type TableDescription } from "./tables";

useHost();

interface ColumnInfo {
  name: string;
  type: string;
  notnull: number;
  dflt_value: string | null;
  pk: number;
}

const describedTables = Object.keys(TABLES) as TableName[];

describe("the table descriptions", () => {
  it("name the schema's tables, in creation order", () => {
    expect(describedTables).toEqual([...TABLE_NAMES]);
  });

  it.each(describedTables)("match the real columns of %s", async (table) => {
    const db = await getDb();
    const real = await db.select<ColumnInfo>(`SELECT name, type, "notnull", dflt_value, pk FROM pragma_table_info('${table}')`);
    const described = TABLES[table].columns.map(([name, declaration]) => {
      const type = declaration.split(" ")[0]!;
      const dflt = / DEFAULT (\S+)/.exec(declaration)?.[1] ?? null;
      return {
        name,
        type,
        notnull: declaration.includes("NOT NULL") ? 1 : 0,
        dflt_value: dflt,
        pk: declaration.includes("PRIMARY KEY") ? 1 : 0,
      };
    });
    expect(real).toEqual(described);
  });

  it("cover every memory table of web mode, and every named column list names real columns", () => {
    for (const name of MEMORY_TABLE_NAMES) expect(describedTables, name).toContain(name);
    for (const table of describedTables) {
      const described: TableDescription = TABLES[table];
      for (const [subset, columns] of Object.entries(described.subsets ?? {})) {
        for (const column of columns) expect(columnsOf(table), `${table}.${subset}`).toContain(column);
      }
    }
  });
});
