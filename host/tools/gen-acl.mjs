#!/usr/bin/env node
// Resolves host/config/permissions.json into the compiled permission table: one sorted,
// constexpr array of permitted commands (binary-searched by the host), their scopes, and the
// services' global scopes. Nothing of it is built at start-up.
//
// node gen-acl.mjs --config permissions.json --out permission_table.gen.cpp \
//   --messenger-origin https://... --maker-origin https://... --sms-origin https://...

import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname } from "node:path";
import { parseArgs } from "node:util";

class ConfigError extends Error {}

function fail(message) {
  throw new ConfigError(message);
}

const NAME = /^[a-z][a-z0-9_]*$/;
const SERVICE = /^[a-z][a-z0-9-]*$/;
const WINDOW_LABEL = /^[A-Za-z0-9_-]+$/;
const PATH_VARIABLES = ["$APPDATA", "$APPLOCALDATA", "$RESOURCE"];

// "https://host" or "https://host:port" in lower case, without a trailing "/". Other build steps
// may use the same setting, so it is refused rather than rewritten.
function parseOrigin(option, value) {
  const text = String(value ?? "");
  const match = /^https:\/\/([a-z0-9.-]+)(:[0-9]{1,5})?$/.exec(text);
  if (!match || match[1].startsWith(".") || match[1].endsWith(".") || match[1].includes("..")) {
    fail(
      `--${option} must be a lower-case https:// origin without a path, such as ` +
        `https://example.com, got "${value}"`,
    );
  }
  return text;
}

function permissionName(command) {
  return `allow-${command.replaceAll("_", "-")}`;
}

function isObject(value) {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function stringList(value, where) {
  if (!Array.isArray(value) || value.some((item) => typeof item !== "string")) {
    fail(`${where} must be a list of texts`);
  }
  return value;
}

// Per service: command names, named permissions (allow-<command>) and sets of them.
function readCatalogue(services) {
  if (!isObject(services)) fail("services must be an object");
  const catalogue = new Map();
  for (const [service, entry] of Object.entries(services)) {
    if (!SERVICE.test(service)) fail(`bad service name "${service}"`);
    if (!isObject(entry)) fail(`services.${service} must be an object`);
    const commands = stringList(entry.commands, `services.${service}.commands`);
    const named = new Map();
    for (const command of commands) {
      if (!NAME.test(command)) fail(`services.${service}: bad command name "${command}"`);
      const name = permissionName(command);
      if (named.has(name)) fail(`services.${service}: command "${command}" listed twice`);
      named.set(name, [command]);
    }
    const sets = new Map();
    for (const [set, body] of Object.entries(entry.sets ?? {})) {
      if (named.has(set)) fail(`services.${service}: set "${set}" hides a permission`);
      const members = stringList(body?.permissions, `services.${service}.sets.${set}.permissions`);
      const setCommands = members.map((member) => {
        const commandsOf = named.get(member);
        if (!commandsOf) fail(`services.${service}.sets.${set}: unknown permission "${member}"`);
        return commandsOf[0];
      });
      if (new Set(setCommands).size !== setCommands.length) {
        fail(`services.${service}.sets.${set}: a permission is listed twice`);
      }
      sets.set(set, setCommands);
    }
    catalogue.set(service, { named, sets });
  }
  return catalogue;
}

function resolveReference(catalogue, reference, where) {
  const match = /^([^:]+):(.+)$/.exec(reference);
  if (!match) fail(`${where}: "${reference}" is not "<service>:<permission>"`);
  const [, service, name] = match;
  const entry = catalogue.get(service);
  if (!entry) fail(`${where}: unknown service "${service}"`);
  const commands = entry.named.get(name) ?? entry.sets.get(name);
  if (!commands) fail(`${where}: service "${service}" has no permission or set "${name}"`);
  return commands.map((command) => `plugin:${service}|${command}`);
}

function substitute(pattern, origins, where) {
  return pattern.replace(/\$\{([^}]*)\}/g, (_, key) => {
    if (!(key in origins)) fail(`${where}: unknown placeholder "\${${key}}"`);
    return origins[key];
  });
}

function checkUrlPattern(pattern, where) {
  if (!/^[\x21-\x7e]+$/.test(pattern)) fail(`${where}: "${pattern}" has blanks or non-ASCII`);
  const match = /^([A-Za-z][A-Za-z0-9+.-]*):(.*)$/.exec(pattern);
  if (!match) fail(`${where}: URL pattern "${pattern}" has no scheme`);
  if (match[2].startsWith("//")) {
    const authority = match[2].slice(2).split(/[/?#]/)[0];
    if (/[@\\]/.test(authority)) fail(`${where}: URL pattern "${pattern}" carries userinfo`);
  }
  return pattern;
}

function checkPathPattern(pattern, where) {
  if (!/^[\x21-\x7e]+$/.test(pattern)) fail(`${where}: "${pattern}" has blanks or non-ASCII`);
  const segments = pattern.split("/");
  const rooted = segments[0] === "";
  const body = rooted ? segments.slice(1) : segments;
  if (body[0]?.startsWith("$") && !PATH_VARIABLES.includes(body[0])) {
    fail(`${where}: unknown folder "${body[0]}" in "${pattern}"`);
  }
  for (const [index, segment] of body.entries()) {
    const variable = index === 0 && !rooted && PATH_VARIABLES.includes(segment);
    if (segment === "" || segment === "." || segment === "..") {
      fail(`${where}: path pattern "${pattern}" has an empty, "." or ".." segment`);
    }
    if (segment.includes("$") && !variable) fail(`${where}: "$" only starts "${pattern}"`);
    if (segment.includes("**") && segment !== "**") {
      fail(`${where}: "**" must be a whole segment in "${pattern}"`);
    }
  }
  return pattern;
}

function readScope(allow, origins, where) {
  if (allow === undefined) return { kind: "none", patterns: [] };
  if (!isObject(allow) || Object.keys(allow).length !== 1) {
    fail(`${where}.allow must hold exactly one of "urls" or "paths"`);
  }
  if ("urls" in allow) {
    const patterns = stringList(allow.urls, `${where}.allow.urls`);
    return {
      kind: "url",
      patterns: patterns.map((p) => checkUrlPattern(substitute(p, origins, where), where)),
    };
  }
  if ("paths" in allow) {
    const patterns = stringList(allow.paths, `${where}.allow.paths`);
    return { kind: "path", patterns: patterns.map((p) => checkPathPattern(p, where)) };
  }
  fail(`${where}.allow must hold "urls" or "paths"`);
}

function sameList(a, b) {
  return a.length === b.length && a.every((item, index) => item === b[index]);
}

// Flattens the capabilities into one entry per command.
function resolve(config, origins) {
  const catalogue = readCatalogue(config.services);
  const capabilities = config.capabilities;
  if (!Array.isArray(capabilities) || capabilities.length === 0) {
    fail("capabilities must be a non-empty list");
  }
  const scopes = [];
  const entries = new Map();
  const globals = new Map();
  for (const [index, capability] of capabilities.entries()) {
    const where = `capabilities[${index}]`;
    if (!isObject(capability)) fail(`${where} must be an object`);
    if (capability.context !== "local") fail(`${where}.context must be "local"`);
    const windows = stringList(capability.windows, `${where}.windows`);
    if (windows.length === 0 || windows.some((label) => !WINDOW_LABEL.test(label))) {
      fail(`${where}.windows must name at least one window label`);
    }
    if (!Array.isArray(capability.grants)) fail(`${where}.grants must be a list`);
    for (const [g, grant] of capability.grants.entries()) {
      const at = `${where}.grants[${g}]`;
      const entry = typeof grant === "string" ? { grant } : grant;
      if (!isObject(entry)) fail(`${at} must be a text or an object`);
      const references = typeof entry.grant === "string" ? [entry.grant] : entry.grant;
      stringList(references, `${at}.grant`);
      const scope = readScope(entry.allow, origins, at);
      let scopeIndex = -1;
      if (scope.kind !== "none") {
        scopeIndex = scopes.length;
        scopes.push(scope);
      }
      for (const reference of references) {
        for (const command of resolveReference(catalogue, reference, at)) {
          if (entries.has(command)) fail(`${at}: "${command}" is granted twice`);
          entries.set(command, { command, windows, scopeIndex });
        }
      }
    }
    for (const [service, allow] of Object.entries(capability.globalScopes ?? {})) {
      const at = `${where}.globalScopes.${service}`;
      if (!catalogue.has(service)) fail(`${at}: unknown service`);
      if (globals.has(service)) fail(`${at}: given twice`);
      const scope = readScope(allow, origins, at);
      if (scope.kind === "none") fail(`${at}: empty scope`);
      globals.set(service, scope);
    }
  }
  // Windows lists are shared between entries; only identical lists may share.
  const windowLists = [];
  for (const entry of entries.values()) {
    let list = windowLists.findIndex((known) => sameList(known, entry.windows));
    if (list < 0) list = windowLists.push(entry.windows) - 1;
    entry.windowsIndex = list;
  }
  const byteOrder = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b));
  const sorted = [...entries.values()].sort((a, b) => byteOrder(a.command, b.command));
  const sortedGlobals = [...globals.entries()].sort(([a], [b]) => byteOrder(a, b));
  return { entries: sorted, scopes, windowLists, globals: sortedGlobals };
}

function cxxString(text) {
  if (!/^[\x20-\x7e]*$/.test(text)) fail(`cannot emit "${text}"`);
  return `"${text.replace(/[\\"]/g, (c) => `\\${c}`)}"`;
}

const KIND = { none: "ScopeKind::none", url: "ScopeKind::url", path: "ScopeKind::path" };

function scopeExpression(scope, name) {
  return scope ? `Scope{${KIND[scope.kind]}, ${name}}` : "Scope{}";
}

function emit({ entries, scopes, windowLists, globals }) {
  const out = [];
  out.push("// Generated by host/tools/gen-acl.mjs from host/config/permissions.json. Do not edit.");
  out.push("#include <algorithm>");
  out.push("#include <span>");
  out.push("#include <string_view>");
  out.push("");
  out.push('#include "acl/permission.hpp"');
  out.push("");
  out.push("namespace vorna::acl {");
  out.push("namespace {");
  out.push("");
  windowLists.forEach((list, i) => {
    out.push(`constexpr std::string_view kWindows${i}[] = {${list.map(cxxString).join(", ")}};`);
  });
  scopes.forEach((scope, i) => {
    out.push(`constexpr std::string_view kScope${i}[] = {`);
    for (const pattern of scope.patterns) out.push(`    ${cxxString(pattern)},`);
    out.push("};");
  });
  globals.forEach(([, scope], i) => {
    out.push(`constexpr std::string_view kGlobalScope${i}[] = {`);
    for (const pattern of scope.patterns) out.push(`    ${cxxString(pattern)},`);
    out.push("};");
  });
  out.push("");
  out.push("constexpr Permission kPermissions[] = {");
  for (const entry of entries) {
    const scope = entry.scopeIndex < 0 ? null : scopes[entry.scopeIndex];
    out.push(
      `    {${cxxString(entry.command)}, true, kWindows${entry.windowsIndex}, ` +
        `${scopeExpression(scope, `kScope${entry.scopeIndex}`)}},`,
    );
  }
  out.push("};");
  out.push("");
  out.push("struct GlobalScope {");
  out.push("  std::string_view service;");
  out.push("  Scope scope;");
  out.push("};");
  out.push("");
  if (globals.length === 0) {
    out.push("constexpr std::span<const GlobalScope> kGlobalScopes{};");
  } else {
    out.push("constexpr GlobalScope kGlobalScopes[] = {");
    globals.forEach(([service, scope], i) => {
      out.push(`    {${cxxString(service)}, ${scopeExpression(scope, `kGlobalScope${i}`)}},`);
    });
    out.push("};");
  }
  out.push("");
  out.push("// check() binary-searches the table.");
  out.push(
    "static_assert(std::ranges::adjacent_find(kPermissions, std::ranges::greater_equal{},",
  );
  out.push(
    "                                         &Permission::command) == std::ranges::end(kPermissions));",
  );
  out.push("");
  out.push("}  // namespace");
  out.push("");
  out.push("std::span<const Permission> permissions() { return kPermissions; }");
  out.push("");
  out.push("Scope global_scope(std::string_view service) {");
  out.push("  for (const auto& entry : kGlobalScopes) {");
  out.push("    if (entry.service == service) return entry.scope;");
  out.push("  }");
  out.push("  return {};");
  out.push("}");
  out.push("");
  out.push("}  // namespace vorna::acl");
  out.push("");
  return out.join("\n");
}

function main() {
  const { values } = parseArgs({
    options: {
      config: { type: "string" },
      out: { type: "string" },
      "messenger-origin": { type: "string" },
      "maker-origin": { type: "string" },
      "sms-origin": { type: "string" },
    },
    strict: true,
  });
  for (const option of ["config", "out", "messenger-origin", "maker-origin", "sms-origin"]) {
    if (!values[option]) fail(`--${option} is required`);
  }
  const origins = {
    messenger: parseOrigin("messenger-origin", values["messenger-origin"]),
    maker: parseOrigin("maker-origin", values["maker-origin"]),
    sms: parseOrigin("sms-origin", values["sms-origin"]),
  };
  let config;
  try {
    config = JSON.parse(readFileSync(values.config, "utf8"));
  } catch (error) {
    fail(`cannot read ${values.config}: ${error.message}`);
  }
  const source = emit(resolve(config, origins));
  mkdirSync(dirname(values.out), { recursive: true });
  writeFileSync(values.out, source);
}

try {
  main();
} catch (error) {
  const message = error instanceof ConfigError || error?.code ? error.message : String(error);
  process.stderr.write(`gen-acl: ${message}\n`);
  process.exit(1);
}
