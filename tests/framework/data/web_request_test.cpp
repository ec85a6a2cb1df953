/*
 * Sends requests to local servers and checks what arrives on the wire: form fields, file parts,
 * query strings, and how errors reach the caller. Most tests start a server with the behaviour
 * they need, send through the request functions, and compare either the recorded call or the error
 * text. The last one uses a TLS server with a certificate that no authority has signed.
 */
#include "framework/data/backoffice/web/web_request.h"

#include <openssl/x509.h>

#include "engine/render/sprite.h"
#include "engine/storage/file_store.h"
#include "framework/data/back_office_test.h"
#include "framework/data/backoffice/requests/sdk.h"

namespace {

using namespace Corvana::Tools::WebRequest;
using namespace testing;
using WebRequestTest = BackOfficeTest;

TEST_F(WebRequestTest, EachParameterIsOneFieldAndAFormIsNeverEmpty) {
  // A nested array or object stays one field that holds its JSON text, for example
  // who={"n":"x&y"}, and the `&` must not split it.
  Await(PostRequest(server.Url("/a"), Json(R"({"id": 7, "on": true, "tags": ["a"], "who": {"n": "x&y"}})")));
  Await(PostRequest(server.Url("/b"), nullptr));
  Await(PostRequest(server.Url("/c"), Json("{id: 8}"), kDefaultTimeout, FormFile("x", "pic.png")));
  const std::vector<Call> calls = TakeCalls();
  EXPECT_THAT(calls.at(0).fields, ElementsAre(Pair("id", "7"), Pair("on", "true"), Pair("tags", R"(["a"])"),
                                              Pair("who", R"({"n":"x&y"})")));
  // A request without parameters still carries one filler field, so the form is not empty.
  EXPECT_THAT(calls.at(1).fields, ElementsAre(Pair("Fill", "Empty")));
  EXPECT_THAT(calls.at(2).fields, ElementsAre(Pair("file", "x"), Pair("id", "8")));

  // Only a form with a file goes out in parts.
  EXPECT_EQ(calls.at(0).contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(calls.at(1).contentType, "application/x-www-form-urlencoded");
  EXPECT_THAT(calls.at(2).contentType, StartsWith("multipart/form-data; boundary="));
}

TEST_F(WebRequestTest, AFileGoesFirstAndTakesItsTypeFromItsNameOrItsBytes) {
  std::vector<std::string> parts;
  LoopbackServer receiver;
  receiver.set_keep_alive_max_count(1);
  // The content reader reports the parts in the order they arrive, which is what the test
  // compares.
  receiver.Post("/", [&](const httplib::Request&, httplib::Response&, const httplib::ContentReader& read) {
    read(
        [&](const auto& part) {
          // push_back returns nothing, so the comma operator supplies the `true` that tells the
          // reader to go on.
          return parts.push_back(part.name + " " + part.filename + " " + part.content_type), true;
        },
        [](const char*, std::size_t) { return true; });
  });
  receiver.Start();

  const std::string path = DataFolder() / "sub/data.json";
  engine::ReplaceFile(path, "{}");
  // The corners (1, 1) and (4, 3) cut 3 pixels of width out of an 8 pixel texture, so the decoded
  // width shows that only the sprite's area is encoded.
  const auto sprite = engine::Sprite::Create(engine::Texture::Create(8, 8), engine::Rect::FromCorners({1, 1}, {4, 3}));
  EXPECT_EQ(engine::Bitmap::Decode(*FormFile(*sprite).Bytes)->width, 3);

  // The extension is matched with its case, so "PIC.PNG" falls back to a plain byte stream. A
  // texture is sent as PNG even though "icon" has no extension.
  for (const auto& [file, part] : {std::pair{FormFile::FromPath(path), "file data.json text/json"},
                                   {FormFile("x", "pack.assetbundle"), "file pack.assetbundle text"},
                                   {FormFile("x", "PIC.PNG"), "file PIC.PNG application/octet-stream"},
                                   {FormFile(*sprite->GetTexture(), "icon"), "file icon image/png"}}) {
    Await(PostRequest(receiver.Url("/"), Json("{a: 1}"), kDefaultTimeout, file));
    // Taking the parts empties the list for the next round. The plain field has no file name,
    // hence the two spaces after "a".
    EXPECT_THAT(std::exchange(parts, {}), ElementsAre(part, "a  text/plain; charset=utf-8"));
  }
  EXPECT_THAT(ErrorOf(PostRequest(receiver.Url("/"), nullptr, kDefaultTimeout, FormFile::FromPath(path + "x"))),
              HasSubstr("could not be read"));
}

TEST_F(WebRequestTest, OnlyAGetResolvesOnAnErrorStatus) {
  LoopbackServer files;
  files.set_keep_alive_max_count(1);
  // The server answers with the status from the path and the body from the query, so each check
  // below describes its own response.
  files.Get("/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
    response.body = request.get_param_value("the body");
  });
  files.Start();
  const auto url = [&](const char* status, const char* body) {
    return BuildQueryString(files.Url(status), Json("{}")->Accumulate("the body", body)->AsObject());
  };

  // A plain GET hands over the body even with status 404, while the download functions turn the
  // same response into an error.
  EXPECT_EQ(Await(GetRequest(url("/404", "{a: 1}")))["a"].ToInt(), 1);
  EXPECT_EQ(ErrorOf(DownloadTextFile(url("/404", "{a: 1}"))), "HTTP error 404");
  EXPECT_EQ(Await(DownloadJSON(url("/200", "{a: 1}")))["a"].ToInt(), 1);
  EXPECT_THAT(ErrorOf(DownloadJSON(url("/200", "words"))), StartsWith("Can't parse content at url : http"));
  // The `.invalid` domain is reserved and never resolves, so this needs no network.
  EXPECT_EQ(ErrorOf(GetRequest("http://offline.invalid/")), kUnresolved);
}

TEST_F(WebRequestTest, AQueryIsEncodedAndJoinsTheOneThatIsThere) {
  // A lone `?` gets no extra `&`, an existing query is continued, and the fragment stays at the
  // end.
  for (const auto& [url, expected] : {std::pair{"/p", "/p?a%26=b%3D%20&c=1"},
                                      {"/p?", "/p?a%26=b%3D%20&c=1"},
                                      {"/p?x=1#top", "/p?x=1&a%26=b%3D%20&c=1#top"}}) {
    EXPECT_EQ(BuildQueryString(url, Json(R"({"a&": "b= ", "c": 1})")), expected);
  }
}

TEST_F(WebRequestTest, AHostWhoseCertificateNobodyVouchesForGetsNothing) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  // The certificate is valid for an hour from now, so its dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, as the signature covers the fields set before it. The certificate's own
  // key signs it, so no known authority stands behind it.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  // Binding comes before the listening thread starts, because the chosen port is needed for the
  // host name.
  Workspace().ProductionHost = fmt::format("127.0.0.1:{}", impostor.bind_to_any_port("127.0.0.1"));
  const std::jthread listener([&] { impostor.listen_after_bind(); });
  EXPECT_THAT(ErrorOf(Corvana::SDK::Ping()), HasSubstr("certificate"));
  // The listener's destructor joins its thread, which would wait forever if the server were not
  // stopped first.
  impostor.stop();
}

}  // namespace
