// The updater's pure parts: semantic-version precedence, and minisign keys and signatures,
// checked against files made by the minisign tool itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/app_config.h"
#include "services/updater/minisign.h"
#include "services/updater/semver.h"

namespace {

using namespace vorna::services::updater;

// ---- semantic versions ---------------------------------------------------------------------

Version v(const char* text) {
  // The check is non-fatal, so a text that does not parse is reported here and the caller goes on
  // with a default Version rather than reading an empty result.
  auto parsed = parse_version(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(Version{});
}

// Dotted parts must compare as numbers, not as text: beta.2 comes before beta.11 and 1.9.0 before
// 1.10.0, both of which a plain string comparison would turn round. A pre-release sorts below its
// own release but above earlier releases, as 2.3.10 < 2.4.0-beta.1 < 2.4.0 shows.
TEST(SemverTest, PrecedenceFollowsTheRules) {
  // Each is lower than the next.
  const std::vector<const char*> ascending = {
      "0.9.99",     "1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
      "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
      "1.0.0",      "1.0.1",        "1.9.0",         "1.10.0",
      "2.3.8",      "2.3.9",        "2.3.10",        "2.4.0-beta.1",
      "2.4.0",      "3.0.0",        "10.0.0"};
  // Only neighbours are compared, 18 pairs from 19 entries, so a new version must be inserted at
  // its exact place in the order.
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_TRUE(compare(v(ascending[i]), v(ascending[i + 1])) < 0)
        << ascending[i] << " < " << ascending[i + 1];
    // The swapped call catches a comparison that answers "less" whatever the order of its
    // arguments.
    EXPECT_TRUE(compare(v(ascending[i + 1]), v(ascending[i])) > 0)
        << ascending[i + 1] << " > " << ascending[i];
  }
}

TEST(SemverTest, EqualVersionsBuildMetadataAndPrefix) {
  EXPECT_TRUE(compare(v("2.3.9"), v("2.3.9")) == 0);
  // Build metadata takes no part in precedence, so two versions can compare equal and still print
  // differently.
  EXPECT_TRUE(compare(v("2.3.9+build.7"), v("2.3.9")) == 0);
  EXPECT_TRUE(compare(v("v2.3.9"), v("2.3.9")) == 0);
  EXPECT_TRUE(compare(v("1.0.0-rc.1+x"), v("1.0.0-rc.1")) == 0);
  // Printing drops the leading "v" but keeps the build metadata that compare() ignores.
  EXPECT_EQ(to_string(v("v2.4.0-beta.1+exp.sha.5114f85")), "2.4.0-beta.1+exp.sha.5114f85");
  EXPECT_EQ(to_string(v("2.3.10")), "2.3.10");
}

TEST(SemverTest, MalformedVersionsAreRefused) {
  // Leading zeros are refused in the three core numbers and in numeric pre-release parts, and
  // empty parts are refused as well. Nothing is trimmed, and just one lowercase "v" is tolerated
  // as a prefix. The last entry has 20 digits and exceeds the largest 64-bit value,
  // 18446744073709551615, so overflow has to be an error and not a wrapped number.
  for (const char* text : {"", "2", "2.3", "2.3.9.1", "02.3.9", "2.03.9", "2.3.09", "2.3.9-",
                           "2.3.9-01", "2.3.9-a..b", "2.3.9+", "2.3.9+a_b", "x.y.z", " 2.3.9",
                           "2.3.9 ", "vv2.3.9", "V2.3.9", "2.-3.9", "99999999999999999999.0.0"})
    EXPECT_FALSE(parse_version(text)) << '"' << text << '"';
}

// ---- minisign ------------------------------------------------------------------------------

// Made with minisign 0.11: a key pair, then "Vorna test package\n" signed prehashed (the
// default) and in the legacy form, and the same file signed by a second key.
constexpr const char* kPublicKey =
    "untrusted comment: minisign public key 8232F2BE75EEE57B\n"
    "RWR75e51vvIygm274bBYPlisJ4X8/7YHj7S0qw/8cN4hfac1ciaOJgcZ\n";
constexpr const char* kOtherPublicKey =
    "untrusted comment: minisign public key F87D2D5AC03BC43D\n"
    "RWQ9xDvAWi19+DIv0Ke3sbf/o1Pu0Zrv7EdEcMk6tnZvgIgK2kKMV1Ww\n";
// The final line break belongs to the signed bytes.
constexpr const char* kMessage = "Vorna test package\n";
constexpr const char* kPrehashed =
    "untrusted comment: signature from minisign secret key\n"
    "RUR75e51vvIygkEHxyJA02YgPAk9QhiDBYPPRWfFyMHodRwSgxKaZHQPL0ZJG7X4+"
    "wTN3sPpC3rm7olhLBcbo3qmP3Z55PUG5g4=\n"
    "trusted comment: timestamp:1700000000\tfile:msg.bin\thashed\n"
    "BxQRD2aljJHleGaM3LmH+SJs/HgehC3QwpFdyb2xWoQwxkJfR0HYV1UJ2exLKr16ZGhBE2jD2/j75fJTKNyZBQ==\n";
constexpr const char* kLegacy =
    "untrusted comment: signature from minisign secret key\n"
    "RWR75e51vvIyggQtYbaqC8l82QukBhFYKNRPTw1VWyxV9DU6qvsThGqe3HcnA/GWhNI53S/"
    "5EEWgCxyrrRJsHr1DCtAHF7Zz+Aw=\n"
    "trusted comment: timestamp:1700000000\tfile:msg.bin\n"
    "d/xy/rIl7pBW8vFqTX+xGx9p3tE13djpsiNbxKVPal7lQOXFi55Oc0wF6I3hOXRNVypWJLBoVcFZ29+jbr+YBQ==\n";
constexpr const char* kByOtherKey =
    "untrusted comment: signature from minisign secret key\n"
    "RUQ9xDvAWi19+HdZFosnUBkFrq38GjOU1vlWult76q7YpGBkXjkFY6cb/"
    "vim45cUEdUlaYKfEVVxk3O7dJJeBpoXpWgTBRThNg0=\n"
    "trusted comment: timestamp:1700000000\tfile:msg.bin\thashed\n"
    "mTjAXn9+oaZ4+24clS3RbDHRy5ziChaZzF3k/i2Rpq2QiQWgPz4HELYTUR43/5OSHYJLVSj7tZGN+zBADyjsAw==\n";

std::string base64(std::string_view text) {
  // The length libsodium reports includes the terminating NUL: 3 input bytes give 4 characters and
  // a size of 5. The buffer needs that room, and pop_back() below removes the NUL again so that it
  // does not end up inside the text.
  std::string out(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                    text.size(), sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();
  return out;
}

// Changes the first occurrence only, so the pattern must be long enough to hit the intended line.
// A pattern that is not found fails the test; otherwise a case could run on unaltered text and
// prove nothing.
std::string replace(std::string text, std::string_view from, std::string_view to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(MinisignTest, FilesOfTheMinisignToolVerify) {
  const auto key = minisign::parse_public_key(kPublicKey);
  // The id must read the same as in the comment line that the minisign tool wrote into the key
  // file.
  EXPECT_EQ(minisign::key_id_text(key.key_id), "8232F2BE75EEE57B");
  for (const char* file : {kPrehashed, kLegacy}) {
    const auto sig = minisign::parse_signature(file);
    // This compares pointers, not text, which works because the loop takes its values from these
    // same constants.
    EXPECT_EQ(sig.algorithm,
              file == kPrehashed ? minisign::Algorithm::prehashed : minisign::Algorithm::legacy);
    EXPECT_NO_THROW(minisign::check_signer(sig, key));
    EXPECT_TRUE(minisign::verify_file(sig, key, kMessage));
    // One byte more, one byte less, one byte changed.
    EXPECT_FALSE(minisign::verify_file(sig, key, std::string(kMessage) + "x"));
    EXPECT_FALSE(minisign::verify_file(sig, key, std::string(kMessage).substr(1)));
    EXPECT_FALSE(minisign::verify_file(sig, key, "Vorna test packagf\n"));
    // Piece by piece, as the download hands it over.
    minisign::FileVerifier pieces(sig);
    pieces.update("Vorna ");
    // An empty piece in mid-stream must leave the result unchanged.
    pieces.update("");
    pieces.update("test package\n");
    EXPECT_TRUE(pieces.verify(key));
  }
}

TEST(MinisignTest, TheBase64FormsOfTheConfigurationAndTheFeedDecode) {
  const std::string key_text = minisign::decode_base64(base64(kPublicKey));
  EXPECT_EQ(key_text, kPublicKey);
  // White space around the text is ignored, while a foreign character such as the "!" below is an
  // error.
  EXPECT_EQ(minisign::decode_base64(" " + base64(kPrehashed) + "\r\n"), kPrehashed);
  EXPECT_THROW(minisign::decode_base64(base64(kPrehashed) + "!"), minisign::Error);
  // CRLF line ends and a missing final line break are read the same.
  auto crlf = replace(replace(kLegacy, "key\n", "key\r\n"), "bin\n", "bin\r\n");
  // Removes the final line break. The carriage return added after "bin" ends the trusted comment,
  // which the global signature covers, so the parser has to strip it or verification would fail.
  crlf.pop_back();
  EXPECT_TRUE(minisign::verify_file(minisign::parse_signature(crlf),
                                    minisign::parse_public_key(kPublicKey), kMessage));
}

TEST(MinisignTest, ASignatureOfAnotherSignerIsRefused) {
  const auto key = minisign::parse_public_key(kPublicKey);
  const auto other = minisign::parse_signature(kByOtherKey);
  try {
    minisign::check_signer(other, key);
    FAIL() << "another key id was accepted";
  } catch (const minisign::Error& e) {
    EXPECT_STREQ(e.what(),
                 "the signature was made with key F87D2D5AC03BC43D, not with key 8232F2BE75EEE57B");
  }
  EXPECT_FALSE(minisign::verify_file(other, key, kMessage));
  // The same signature passes under its own key, so the refusal above is due to the key and not to
  // a damaged file.
  EXPECT_TRUE(minisign::verify_file(other, minisign::parse_public_key(kOtherPublicKey), kMessage));

  // The other key's bytes under this key's id: the id matches, the signatures do not.
  auto impostor = minisign::parse_public_key(kOtherPublicKey);
  impostor.key_id = key.key_id;
  const auto sig = minisign::parse_signature(kPrehashed);
  // With equal ids the id comparison passes, so this throw shows that check_signer() also verifies
  // the global signature with the key itself.
  EXPECT_THROW(minisign::check_signer(sig, impostor), minisign::Error);
  EXPECT_FALSE(minisign::verify_file(sig, impostor, kMessage));
}

TEST(MinisignTest, AnAlteredTrustedCommentIsRefused) {
  const auto key = minisign::parse_public_key(kPublicKey);
  // Only the readable comment changes, by one digit; the base64 lines stay intact, so parsing
  // still succeeds and the refusal has to come from verification.
  const auto altered = minisign::parse_signature(
      replace(kPrehashed, "timestamp:1700000000", "timestamp:1700000001"));
  try {
    minisign::check_signer(altered, key);
    FAIL() << "an altered trusted comment was accepted";
  } catch (const minisign::Error& e) {
    EXPECT_STREQ(e.what(), "the signature's trusted comment does not verify");
  }
  // The file signature alone would still verify: only the global signature catches this.
  minisign::FileVerifier file_only(altered);
  file_only.update(kMessage);
  EXPECT_TRUE(file_only.verify(key));
  // verify_file() covers both signatures. Code that feeds a FileVerifier in pieces must call
  // check_signer() too, or an altered comment goes unnoticed.
  EXPECT_FALSE(minisign::verify_file(altered, key, kMessage));
}

TEST(MinisignTest, TheCompiledUpdateKeyIsAMinisignPublicKey) {
  const std::string_view configured = vorna::config::app_config().updater.pubkey;
  // A key file in the form of kPublicKey has 113 bytes: 56 for the comment line and 57 for the key
  // line, line breaks included. Base64 turns them into 38 groups of 4 characters, which is 152.
  EXPECT_EQ(configured.size(), 152u);
  EXPECT_NO_THROW(minisign::parse_public_key(minisign::decode_base64(configured)));
}

TEST(MinisignTest, MalformedFilesAreRefusedWithTheReason) {
  const std::string sig = kPrehashed;
  // Must match the second line of kPrehashed exactly, since replace() searches for it. Its 100
  // characters hold 74 bytes.
  const std::string sig_line =
      "RUR75e51vvIygkEHxyJA02YgPAk9QhiDBYPPRWfFyMHodRwSgxKaZHQPL0ZJG7X4+"
      "wTN3sPpC3rm7olhLBcbo3qmP3Z55PUG5g4=";
  struct Case {
    std::string file;
    // A fragment that the error message must contain, so the rest of the wording may change
    // freely.
    const char* reason;
  };
  // The pattern "trusted comment: time" reaches into the timestamp because "trusted comment:"
  // alone would first match inside "untrusted comment:". The two cuts of the signature line fail
  // differently: 41 characters cannot be base64, as one is left over after ten groups of 4, while
  // 96 characters decode well but give 72 bytes instead of 74.
  const std::vector<Case> signatures = {
      {"", "four lines"},
      {sig.substr(0, sig.rfind("trusted comment")), "four lines"},
      {sig + "extra\n", "four lines"},
      {replace(sig, "untrusted comment:", "untrusted:"), "untrusted comment"},
      {replace(sig, "trusted comment: time", "comment: time"), "trusted comment"},
      {replace(sig, sig_line, sig_line.substr(0, 41)), "signature line is not valid base64"},
      {replace(sig, sig_line, sig_line.substr(0, 96)), "bytes instead of 74"},
      // "RUR" is "ED" in base64; "RXR" is "Ex", an unknown algorithm.
      {replace(sig, "RUR75e51", "RXR75e51"), "unknown algorithm"},
      {replace(sig, "BxQRD2alj", "BxQRD2al!"), "global signature line is not valid base64"},
  };
  for (const auto& c : signatures) {
    try {
      minisign::parse_signature(c.file);
      // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted:\n" << c.file;
    } catch (const minisign::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << e.what() << " / expected: " << c.reason;
    }
  }
  const std::string key = kPublicKey;
  // The key line has 56 characters for 42 bytes, without padding. Cutting 4 characters leaves
  // valid base64 of 39 bytes, hence the length error; cutting 2 leaves an incomplete group, hence
  // the base64 error.
  const std::vector<Case> keys = {
      {"", "two lines"},
      {key + key, "two lines"},
      {replace(key, "untrusted comment: ", "comment: "), "untrusted comment"},
      {replace(key, "RWR75e51", "RXR75e51"), "not an Ed25519 key"},
      {replace(key, "ciaOJgcZ", "ciaO"), "bytes instead of 42"},
      {replace(key, "ciaOJgcZ", "ciaOJg"), "public key line is not valid base64"},
  };
  for (const auto& c : keys) {
    try {
      minisign::parse_public_key(c.file);
      ADD_FAILURE() << "accepted:\n" << c.file;
    } catch (const minisign::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << e.what() << " / expected: " << c.reason;
    }
  }
}

}  // namespace
