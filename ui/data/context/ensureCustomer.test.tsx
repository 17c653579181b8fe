// The customer a document names, made sure of through the data context: updated by its id,
// found by name, phone or national code, or added.
import "../testing/jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, deleteCustomer, getCustomerById, type Party } from "../customers";
import { useHost } from "../testing/hostFixture";
import { updateUserSettingsBatch } from "../settings";
import type { DocumentParty } from "./ensureCustomer";
import { unique } from "../testing/contextFixtures";
import { captureErrors, countEvents, exec, loggedTexts, renderData, rows, type RenderedData } from "../testing/contextKit";

useHost();
afterEach(cleanup);

let ali: Party;
let sara: Party;
let goneId: string;

beforeAll(async () => {
  await updateUserSettingsBatch({ companyName: "فروشگاه آزمون", id: "b-1" });
  const stored = await addCustomer({
    id: crypto.randomUUID(),
    name: "علی رضایی",
    type: "حقوقی",
    phone: "09121234567",
    secondPhone: "02188001122",
    localPhone: "02177001122",
    nationalCode: "0012345678",
    address: "تهران",
  });
  ali = (await getCustomerById(stored.id))!;
  sara = (await getCustomerById((await addCustomer({ id: crypto.randomUUID(), name: "سارا", phone: "09350000000" })).id))!;
  goneId = (await addCustomer({ id: crypto.randomUUID(), name: "رفته" })).id;
  await deleteCustomer(goneId);
});

async function ensure(data: RenderedData, party: DocumentParty | null) {
  const events = countEvents();
  try {
    const id = await data.call((c) => c.customers.ensureCustomer(party));
    return { id, announced: events.dataUpdated };
  } finally {
    events.stop();
  }
}

describe("a document's customer without an id", () => {
  it.each([
    { by: "name", party: () => ({ name: ali.name, phone: "09990000000", address: "جای دیگر" }) },
    { by: "second phone", party: () => ({ name: "نامی دیگر", phone: ali.secondPhone }) },
    { by: "landline in Persian digits", party: () => ({ name: "نامی دیگر", phone: "۰۲۱۷۷۰۰۱۱۲۲" }) },
    { by: "national code", party: () => ({ name: "نامی دیگر", nationalCode: ali.nationalCode }) },
  ])("is the stored customer found by $by, left as it was", async ({ party }) => {
    const data = await renderData();
    expect(await ensure(data, party())).toEqual({ id: ali.id, announced: 0 });
    expect(await getCustomerById(ali.id)).toEqual(ali);
  });

  it("is added when none matches, as a natural person with the document's fields", async () => {
    const data = await renderData();
    const name = unique("مشتری تازه");
    const { id, announced } = await ensure(data, { name, phone: "09127770000", address: "قم", nationalCode: "1111111111" });
    expect(announced).toBe(1);
    expect(await getCustomerById(id!)).toMatchObject({
      name,
      phone: "09127770000",
      address: "قم",
      nationalCode: "1111111111",
      type: "حقیقی",
    });
  });

  it("is no customer at all when it has no name", async () => {
    const data = await renderData();
    const before = await rows("SELECT id FROM customers");
    expect(await ensure(data, { name: "  ", phone: "09128880000" })).toEqual({ id: null, announced: 0 });
    expect(await ensure(data, null)).toEqual({ id: null, announced: 0 });
    expect(await rows("SELECT id FROM customers")).toHaveLength(before.length);
  });
});

describe("a document's customer with an id", () => {
  it("brings the stored customer up to date with the document's fields only", async () => {
    const data = await renderData();
    const { id, announced } = await ensure(data, {
      id: ali.id,
      name: "علی رضایی نیا",
      phone: ali.phone,
      address: "کرج",
      nationalCode: ali.nationalCode,
    });
    expect({ id, announced }).toEqual({ id: ali.id, announced: 1 });
    ali = (await getCustomerById(ali.id))!;
    expect(ali).toMatchObject({
      name: "علی رضایی نیا",
      address: "کرج",
      secondPhone: "02188001122",
      localPhone: "02177001122",
      type: "حقوقی",
    });
  });

  it("keeps its id when the change is refused as another customer's phone ('exists')", async () => {
    const data = await renderData();
    expect(await ensure(data, { id: ali.id, name: ali.name, phone: sara.phone })).toEqual({ id: ali.id, announced: 0 });
    expect((await getCustomerById(ali.id))?.phone).toBe("09121234567");
  });

  it.each([
    { case: "finds the customer of its name", party: () => ({ id: goneId, name: sara.name }), expected: () => sara.id },
    { case: "adds a new customer", party: () => ({ id: goneId, name: "مشتری برگشته" }), expected: () => null },
  ])("that names no customer any more $case", async ({ party, expected }) => {
    const data = await renderData();
    const given = party();
    const { id } = await ensure(data, given);
    expect(id).not.toBeNull();
    expect(id).not.toBe(goneId);
    if (expected()) expect(id).toBe(expected());
    else expect((await getCustomerById(id!))?.name).toBe(given.name);
    expect(await getCustomerById(goneId)).toBeNull();
  });
});

describe("a customer that cannot be stored", () => {
  it("answers no id and logs the failure", async () => {
    const data = await renderData();
    const errors = captureErrors();
    await exec("CREATE TRIGGER refuse_customer BEFORE INSERT ON customers BEGIN SELECT RAISE(ABORT, 'refused for the test'); END");
    try {
      expect(await ensure(data, { name: unique("مشتری تازه") })).toEqual({ id: null, announced: 0 });
      expect(loggedTexts(errors)).toContain("Error ensuring customer:");
    } finally {
      await exec("DROP TRIGGER refuse_customer");
      errors.mockRestore();
    }
  });
});
