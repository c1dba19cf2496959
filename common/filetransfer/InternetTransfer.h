#pragma once
// Copying one file between the local disk and a server: downloads over HTTP
// or FTP, uploads over FTP. Each call opens its own session, transfers and
// closes it, and answers true or false; nothing is shown. Addresses typed by
// users are tidied first (NormaliseUrl, NormaliseLocalPath). A download
// writes beside the target and moves the file into place only when it
// arrived whole, so a failed one leaves an existing file as it was.
#include <string>

// Picks FtpDownload or HttpDownload by the URL's service; false for any other
// service and for a text that is no URL.
bool DownloadFile(std::string url, std::string localPath, std::string user, std::string password, bool textMode);
// FTP (passive, port 21): the client stores the file; its folder and missing
// parents are created first.
bool FtpDownload(std::string url, std::string localPath, std::string user, std::string password, bool textMode);
// As FtpDownload, copying the data in blocks itself.
bool FtpDownloadStream(std::string url, std::string localPath, std::string user, std::string password,
                       bool textMode);
// HTTP GET on the URL's default port; false for a status outside 2xx.
bool HttpDownload(std::string url, std::string localPath);
// Stores the local file under the URL's path, asking the server to create
// its folder first; false also for a URL that cannot be parsed.
bool FtpUpload(std::string localPath, std::string url, std::string user, std::string password, bool textMode);

// "www.x.de/a%20b" gives "http://www.x.de/a b"; "ftp.x.de\a\b" gives
// "ftp://ftp.x.de/a/b"; user, password and port written in a URL are dropped,
// as is any scheme but http and ftp.
std::string NormaliseUrl(std::string text);
// The object path of a URL, or the text itself, with "%5C" and "%20" decoded,
// doubled backslashes made single and leading blanks removed.
std::string NormaliseLocalPath(std::string text);
