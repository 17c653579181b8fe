// The person form's normalising and the export's columns, over plain records.
import { describe, expect, it } from "vitest";
import type { Personnel } from "../../data/payroll";
import { personnelExportColumns } from "./personnelExport";
import { duplicateMessage, emptyPersonnelForm, normalisePersonnelForm, personnelFormOf, typedContractTotal } from "./personnelForm";

function person(name: string, data: Record<string, unknown> = {}): Personnel {
  return {
    id: name,
    name,
    fatherName: "",
    nationalCode: "",
    phone: "",
    jobTitle: "",
    insuranceCode: "",
    startDate: "",
    isActive: 1,
    data,
    createdAt: "",
    updatedAt: "",
  };
}

describe("the person form", () => {
  it("trims the name, reads the contract numbers and keeps only lines with a title and an amount above 0", () => {
    const values = {
      ...emptyPersonnelForm(),
      name: "  مریم احمدی ",
      numbers: { ...emptyPersonnelForm().numbers, baseSalary: "1000", housingAllowance: "", groceryAllowance: "x" },
      benefits: [
        { title: "حق ایاب", amount: "0" },
        { title: "  ", amount: "500" },
        { title: " حق غذا ", amount: "300" },
      ],
      deductions: [{ title: "وام", amount: "200" }],
    };
    const fields = normalisePersonnelForm(values);
    expect(fields.name).toBe("مریم احمدی");
    expect(fields.data).toMatchObject({
      baseSalary: 1000,
      housingAllowance: 0,
      groceryAllowance: 0,
      benefits: [{ title: "حق غذا", amount: 300 }],
      deductions: [{ title: "وام", amount: 200 }],
    });
    expect(typedContractTotal(values)).toBe(1300);
    // Filled back from the stored person, 0 shows as empty.
    const again = personnelFormOf({ ...person("مریم"), data: fields.data ?? {} });
    expect(again.numbers.baseSalary).toBe("1000");
    expect(again.numbers.housingAllowance).toBe("");
    expect(again.benefits).toEqual([{ title: "حق غذا", amount: "300" }]);
  });

  it.each([
    ["phone", "علی رضایی", "شماره تلفن با نام «علی رضایی» برای پرسنل دیگری ثبت شده است"],
    ["nationalCode", "", "کد ملی برای پرسنل دیگری ثبت شده است"],
    [null, "x", "مشخصات با نام «x» برای پرسنل دیگری ثبت شده است"],
  ])("words a duplicate of %s", (field, name, message) => {
    expect(duplicateMessage(field, name)).toBe(message);
  });
});

describe("the personnel export", () => {
  const headers = (rows: Personnel[]) => personnelExportColumns(rows).map((c) => c.header);
  it("adds the bank columns when any exported person has bank data, and keeps the note last", () => {
    const plain = [person("a"), person("b")];
    expect(headers(plain)).not.toContain("صاحب حساب");
    const withBank = [...plain, person("c", { iban: "IR12" })];
    const all = headers(withBank);
    expect(all.slice(-6)).toEqual(["صاحب حساب", "نام بانک", "شماره کارت", "شماره شبا", "شماره حساب", "یادداشت"]);
    const columns = personnelExportColumns(withBank);
    expect(columns.find((c) => c.header === "شماره شبا")?.width).toBe(30);
    const lines = columns.find((c) => c.header === "مزایای ثابت")!;
    expect(
      lines.value(
        person("d", {
          benefits: [
            { title: "ایاب", amount: 5 },
            { title: "غذا", amount: 7 },
          ],
        }),
      ),
    ).toBe("ایاب 5 | غذا 7");
  });
});
